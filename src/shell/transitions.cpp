#include "shell/transitions.h"

#include "ads/controller.h"
#include "ads/interstitial.h"
#include "shell/detour.h"

namespace tessaryn {
namespace {

constexpr double music_fade_ms = 300;
constexpr int loading_room_pace = 2;

Screen after_loading(const Game& game) {
  Detour* detour = game.first<Detour>();
  return detour ? detour->next_stop(game.next_room) : game.next_room;
}

}  // namespace

void Transition::on_create() {
  depth = veil_depth;
  made_in_step = world().step_number();
  if (quiets_music()) audio().fade_music(0, music_fade_ms);
}

void Transition::on_step() {
  // The fade takes its full time, in whichever phase of a step it was asked for.
  if (world().step_number() == made_in_step) return;
  veil.darken(game().screen() == Screen::loading ? loading_room_pace : 1);
  if (veil.full()) leave();
}

void Transition::strike_room() const {
  audio().stop_all();
  world().ports.canvas.release_textures();
}

void o_transition_out::leave() {
  const Screen here = game().screen();
  // The logo and the loading room have warmed up what comes next, and under the UFO-pedia the battle's
  // music plays on.
  if (here == Screen::ufopedia) world().ports.canvas.release_textures();
  else if (here != Screen::logo && here != Screen::loading) strike_room();

  switch (here) {
    case Screen::logo: return game().sc_load(Screen::main_menu);
    case Screen::main_menu:
      return game().story ? game().go_to(Screen::story1) : game().sc_load(Screen::prelevel);
    case Screen::story2: return game().sc_load(Screen::prelevel);
    case Screen::prelevel: return leave_prelevel();
    case Screen::ufopedia: return game().sc_load(Screen::level);
    case Screen::loading: return game().go_to(after_loading(game()));
    default: return game().go_to(static_cast<Screen>(static_cast<int>(here) + 1));
  }
}

void o_transition_out::leave_prelevel() {
  // Whoever goes to battle with a loaded box needs no hint on unloading it.
  if (progress().prelevel_tutorial == 1 && !progress().prelevel_tutorialb.is_set()) {
    progress().prelevel_tutorialb = 1;
    game().save({progress().prelevel_tutorialb});
  }
  game().sc_inventory();
  game().sc_load(Screen::level);
}

void o_transition_previous::leave() {
  strike_room();
  game().go_to(game().screen() == Screen::story2 ? Screen::story1 : Screen::main_menu);
}

void o_transition_ufopedia::on_step() {
  if (fade_out) return Transition::on_step();
  veil.lift();
  if (!veil.gone()) return;
  world().room().preserved = false;
  destroy();
}

void o_transition_ufopedia::leave() {
  fade_out = false;
  // A player who has also asked to leave the battle gets that instead.
  if (exists<BattleExit>()) return;
  world().ports.canvas.release_textures();
  world().room().preserved = true;
  game().sc_load(Screen::ufopedia);
}

void BattleExit::leave_for(Screen destination) {
  strike_room();
  world().room().preserved = false;
  game().next_room = destination;
  game().go_to(offer_due() ? Screen::bonus_offer : Screen::loading);
}

bool BattleExit::offer_due() const {
  return game().run_ended && world().ports.device.network_connected() && first<o_ririv>()->video_ready();
}

void BattleExit::withdraw_adverts() const {
  for (o_admob& adverts : all<o_admob>()) adverts.withdraw();
}

void o_transition_retry::leave() {
  withdraw_adverts();
  leave_for(Screen::prelevel);
}

void o_transition_home::leave() {
  if (offer_due()) withdraw_adverts();
  leave_for(Screen::main_menu);
}

}  // namespace tessaryn
