/*
 * Brings the game from screen to screen by repeating one press until a condition holds. The press
 * is chosen anew from the screen showing at that moment, so no route is stored and any detour is
 * met as it comes.
 */
#include "harness/player/traveller.h"

#include "ads/bonus_offer.h"
#include "battle/panels/panel_buttons.h"
#include "screens/menu/buttons.h"
#include "screens/menu/settings_panel.h"
#include "screens/ufopedia/surroundings.h"
#include "shop/carousel.h"
#include "shop/dialog_controls.h"
#include "shop/prelevel_buttons.h"
#include "shop/shop_panel.h"

namespace tessaryn {

void Traveller::go_on_to(Screen destination) {
  // The end of the game also counts as done, so a caller may return from here without being at the
  // destination.
  insist([&] { return rig_.game.screen() == destination || rig_.game.ended(); }, [&] { press_onward(); });
}

void Traveller::leave_screen() {
  const Screen here = rig_.game.screen();
  insist([&] { return rig_.game.screen() != here || rig_.game.ended(); }, [&] { press_onward(); });
}

bool Traveller::close_advert() {
  const bool open = rig_.advert_covers_screen();
  if (open) rig_.hit(Key::back);
  return open;
}

// Makes one round for each start box: up to three taps on the showing slot, then two on the arrow.
// Three boxes take at most nine slot taps.
void Traveller::load_boxes() {
  constexpr int taps_a_type = 3;
  rig_.step(steps_between_attempts);
  for (std::size_t box = 0; box < rig_.game.starting_data.size(); ++box) {
    for (int tap = 0; tap < taps_a_type; ++tap) {
      // Looked up before each tap, since a tap may change what is shown. With no slot showing, the
      // whole loading ends.
      const auto* slot = rig_.game.first<o_active_ipad>([](const o_active_ipad& one) { return one.shown(); });
      if (!slot) return;
      rig_.tap(slot->position);
    }
    for (int turn = 0; turn < 2; ++turn) rig_.tap<o_prelevel_arrow_ipad>();
  }
}

void Traveller::press_onward() {
  const Game& game = rig_.game;
  switch (game.screen()) {
    case Screen::main_menu:
      if (!tap_if_there<o_resume_settings>()) tap_if_there<o_play>();
      break;
    case Screen::story1:
    case Screen::story2: rig_.tap(game.room().size / 2); break;
    case Screen::prelevel:
      if (tap_if_there<o_dialog_button_ipad>()) break;
      if (game.exists<o_shop_panel_ipad>()) rig_.hit(Key::back);
      else tap_if_there<o_prelevel_play_ipad>();
      break;
    case Screen::level:
      // The back key closes a card, and then pauses.
      if (!tap_if_there<o_restart>()) rig_.hit(Key::back);
      break;
    case Screen::ufopedia: tap_if_there<o_ufopedia_back>(); break;
    case Screen::bonus_offer: tap_if_there<o_gameover_ad_button>(); break;
    default: break;
  }
}

}  // namespace tessaryn
