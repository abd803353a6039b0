#include "harness/player/monkey.h"

#include "battle/base.h"
#include "battle/level.h"
#include "battle/levelbar.h"
#include "battle/panels/panel_buttons.h"
#include "battle/pause.h"
#include "boosters/pick_up.h"
#include "screens/menu/buttons.h"
#include "shop/dialog.h"
#include "shop/prelevel_buttons.h"

namespace tessaryn {
namespace {

constexpr std::array keys{Key::back, Key::left, Key::right, Key::up, Key::down};

template <class Kind>
const Instance* any_of(const Game& game, Random& dice) {
  return game.nth<Kind>(dice.integer(0, game.count<Kind>() - 1));
}

}  // namespace

void Monkey::act() {
  const Screen screen = rig_.game.screen();
  const int roll = dice_.integer(1, 1000);
  if (roll == 1) {
    let_go();
    traveller_.leave_screen();
  } else if (roll <= 60 && screen == Screen::level) {
    let_go();
    fight_for_a_while();
  } else if (roll <= 60 && screen == Screen::main_menu) {
    // Left to itself it would exit from here far more often than it plays.
    let_go();
    traveller_.go_on_to(Screen::prelevel);
  } else {
    // Several things at once, sometimes within a single step.
    for (int burst = dice_.pick({1, 1, 1, 2, 4}); burst > 0; --burst) fiddle();
    rig_.step(dice_.pick({1, 1, 2, 3, 6, 12, 25}));
  }
}

void Monkey::fiddle() {
  const int finger = dice_.integer(0, 3) == 0 ? dice_.integer(1, touch_point_count - 1) : 0;
  const Vec2 place = some_place();
  const int roll = dice_.integer(1, 200);
  if (roll <= 110) {
    send(PointerPressed{finger, place});
    send(PointerReleased{finger, place});
  } else if (roll <= 135) {
    send(PointerPressed{finger, place});
  } else if (roll <= 160) {
    send(PointerMoved{finger, place});
  } else if (roll <= 182) {
    send(PointerReleased{finger, place});
  } else if (roll <= 190) {
    send(WheelTurned{dice_.integer(-3, 3)});
  } else if (roll <= 199) {
    const Key key = dice_.pick(keys);
    if (key == Key::back && rig_.game.screen() <= Screen::main_menu && dice_.integer(0, 9) != 0) return;
    send(KeyPressed{key});
    if (key == Key::back || dice_.coin()) send(KeyReleased{key});
  } else {
    send(Suspended{});
  }
}

void Monkey::fight_for_a_while() {
  const Game& game = rig_.game;
  // Its battles are short, so it skips ahead from an untouched first wave to meet the later kinds.
  if (o_levelbar& bar = rig_.the<o_levelbar>(); bar.level == 1 && rig_.the<o_level>().enemy_count == 0) {
    bar.level = dice_.integer(1, 30);
  }
  for (int acts = dice_.integer(5, 120); acts > 0; --acts) {
    if (game.ended() || game.screen() != Screen::level || rig_.the<o_pause>().paused) break;
    gunner_.act();
  }
  rig_.step();
}

void Monkey::let_go() {
  for (int finger = 0; finger < touch_point_count; ++finger) send(PointerReleased{finger, {}});
  for (Key key : keys) send(KeyReleased{key});
}

// Mostly on something, since most of a screen does nothing.
Vec2 Monkey::some_place() {
  const Game& game = rig_.game;
  const Instance* thing = nullptr;
  switch (dice_.integer(0, 7)) {
    case 0: thing = any_of<Button>(game, dice_); break;
    case 1: thing = any_of<o_dialog_parent>(game, dice_); break;
    case 2: thing = any_of<o_powerup_parent>(game, dice_); break;
    case 3: thing = any_of<o_base>(game, dice_); break;
    case 4:
    case 5: thing = any_of<Instance>(game, dice_); break;
    default: break;
  }
  // The buttons that lead away are always there, and would leave it little time for the rest.
  const bool leads_away = thing && thing->is<o_exit, o_restart, o_prelevel_back_ipad>();
  if (thing && (!leads_away || dice_.integer(0, 9) == 0)) return rig_.place_of(thing->box().centre());
  return {dice_.real(0, 1), dice_.real(0, 1)};
}

}  // namespace tessaryn
