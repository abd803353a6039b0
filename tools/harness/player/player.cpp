/*
 * Plays whole stretches of the game as a person would: from the launch to the first battle,
 * through waves, to the UFO-pedia and back, and out to the exit. The traveller moves between
 * screens, and `fight` gives each turn to the gunner or closes the pause panel. What should hold
 * on the way goes through `require`, so a game that stalls or goes astray ends in an exception.
 */
#include "harness/player/player.h"

#include "battle/base.h"
#include "battle/levelbar.h"
#include "battle/panels/gameover_panel.h"
#include "battle/panels/panel_buttons.h"
#include "battle/panels/pause_panel.h"
#include "battle/pause.h"
#include "battle/weapon.h"
#include "screens/menu/buttons.h"
#include "screens/menu/settings_panel.h"

namespace tessaryn {
namespace {

constexpr int low_life = 40;
// Five minutes without a kill.
constexpr int stall_steps = 18000;
constexpr int reading_steps = 45;
constexpr int bonus_steps = 150;

}  // namespace

void keep_alive(Game& game) {
  for (o_base& base : game.all<o_base>()) {
    // `life_left` is taken off first: a life of 60 with 25 there counts as 35, which is under 40,
    // so the base is refilled.
    if (base.life - base.life_left < low_life) {
      base.life = full_life;
      base.life_left = 0;
    }
    if (base.weapon().ammo == 0) base.weapon().ammo = ammo_initial;
  }
}

void Player::go_to_first_battle() {
  traveller_.go_on_to(Screen::main_menu);
  traveller_.tap_until<o_settings>([&] { return rig_.game.exists<o_settings_panel>(); });
  rig_.step(reading_steps);
  for (Screen screen : {Screen::story1, Screen::story2, Screen::prelevel}) {
    traveller_.go_on_to(screen);
    rig_.step(2 * reading_steps);
  }
  traveller_.load_boxes();
  traveller_.go_on_to(Screen::level);
}

void Player::visit_ufopedia() {
  // The handle is kept across the visit, so the check at the end also fails if the pause object
  // did not survive it.
  const Handle<o_pause> pause = rig_.the<o_pause>();
  traveller_.tap_until<o_pause>([&] { return rig_.game.exists<o_pause_panel>(); });
  rig_.step(reading_steps);
  traveller_.tap_until<o_pause_tips>([&] { return rig_.game.screen() == Screen::ufopedia; });
  rig_.step(2 * reading_steps);
  traveller_.go_on_to(Screen::level);
  require(pause && pause->paused, "the UFO-pedia did not lead back to the paused battle");
}

// Returns when the wave is reached or the run has ended, so the caller must compare the wave in
// the outcome to know which it was.
Outcome Player::fight(int until_wave) {
  const Game& game = rig_.game;
  const o_levelbar& bar = rig_.the<o_levelbar>();
  std::pair<int, int> reached;
  std::int64_t reached_in_step = game.step_number();

  while (bar.level < until_wave && !game.run_ended) {
    if (rig_.the<o_pause>().paused) close_panel();
    else gunner.act();

    const std::pair now{bar.level, rig_.the<o_level>().kill_count};
    // `exchange` stores the new pair and returns the old one, so a new wave or a single kill
    // restarts the count of idle steps.
    if (std::exchange(reached, now) != now) reached_in_step = game.step_number();
    require(game.step_number() - reached_in_step < stall_steps, "the wave has stalled");
  }
  if (game.run_ended) wait_for_game_over();
  return {bar.level, bar.score};
}

void Player::close_panel() {
  rig_.step(reading_steps);
  // The run can end while the panel is being closed, and then there may be nothing left to resume.
  traveller_.tap_until<o_resume>([&] { return !rig_.the<o_pause>().paused || rig_.game.run_ended; });
}

void Player::wait_for_game_over() {
  rig_.step(bonus_steps);
  const o_levelbar& bar = rig_.the<o_levelbar>();
  require(rig_.the<o_gameover_panel>().at_rest(), "the game-over panel did not come to rest");
  // The wave in which the run ended does not count as passed: a loss in wave 8 asks for a
  // `Top_Level` of at least 7.
  require(rig_.saved("Hscore") >= bar.score && rig_.saved("Top_Level") >= bar.level - 1,
          "the save file does not hold the run");
}

void Player::restart() {
  traveller_.go_on_to(Screen::prelevel);
  traveller_.load_boxes();
  traveller_.go_on_to(Screen::level);
}

void Player::surrender_and_exit() {
  const Game& game = rig_.game;
  // Nobody shoots here, so the aliens win in time; the limit keeps a battle that cannot end from
  // looping for ever.
  for (std::int64_t limit = game.step_number() + stall_steps; !game.run_ended; rig_.step()) {
    require(game.step_number() < limit, "the Martians never won");
    if (rig_.the<o_pause>().paused) close_panel();
  }
  wait_for_game_over();
  traveller_.tap_until<o_pause_home>([&] { return game.screen() != Screen::level; });
  traveller_.go_on_to(Screen::main_menu);
  traveller_.tap_until<o_exit>([&] { return game.ended(); });
}

}  // namespace tessaryn
