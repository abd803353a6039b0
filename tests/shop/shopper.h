// A player on the pre-level screen.
#pragma once

#include <gtest/gtest.h>

#include "harness/rig.h"
#include "shop/carousel.h"
#include "shop/currency_tile.h"
#include "shop/dialog_controls.h"
#include "shop/prelevel_buttons.h"
#include "shop/prelevel_screen.h"
#include "shop/shop_panel.h"
#include "shop/shop_tabs.h"
#include "shop/start_box.h"

namespace tessaryn {

using CurrencyTab = o_shop_tab_corner_ipad;
using BoostersTab = o_shop_tab_middle_left_ipad;
using WeaponsTab = o_shop_tab_middle_right_ipad;
using UpgradesTab = o_shop_tab_corner_right_ipad;

// A save file with that many units of each of the first `types` booster types.
inline SaveValues stocked(int types, double units, SaveValues more = {}) {
  // emplace leaves a key that is already there, so counts given in `more` win: stocked(9, 2,
  // {{"Stack1", 96}}) gives 96 of type 1 and 2 of the others.
  for (int type = 0; type < types; ++type) more.emplace("Stack" + std::to_string(type), units);
  return more;
}

// Works the screen by pointer and keys at the places where objects stand, so a covered or distant
// button fails here as it would for a player. Most lookups expect their object to exist: open the
// shop before using its list or buttons.
class Shopper : public Rig {
 public:
  explicit Shopper(const SaveValues& save = {}, Vec2 display = display_43, bool real_renderer = false)
      : Rig({.screen = Screen::prelevel, .display = display, .save = save, .real_renderer = real_renderer}) {
    step(settling_steps);
  }
  // Behind the game's own adverts.
  explicit Shopper(OperatingSystem system)
      : Rig({.screen = Screen::prelevel, .system = system, .real_adverts = true}) {
    step(settling_steps);
  }

  void tap_slot(int slot, int times = 1) {
    for (int i = 0; i < times; ++i) tap(game.nth<o_active_ipad>(slot)->position);
  }
  void tap_box(int box) { tap(game.nth<o_prelevel_container_ipad>(box)->position); }
  void turn(Side side) { tap(game.nth<o_prelevel_arrow_ipad>(side == Side::left ? 0 : 1)->position); }

  // The numbers of the types in the three slots, -1 for the shop's entry.
  std::vector<int> carousel() const {
    std::vector<int> types;
    for (const o_active_ipad& slot : game.all<o_active_ipad>()) {
      types.push_back(slot.shown() ? static_cast<int>(*slot.shown()) : -1);
    }
    return types;
  }

  template <class Tab = CurrencyTab>
  void visit() {
    // An open shop is left open, so a second visit just changes the tab. The wait lets a new panel
    // settle before its tab is tapped.
    if (!shop_open()) tap<o_prelevel_shop_ipad>();
    step(settling_steps);
    tap<Tab>();
  }
  bool shop_open() const { return game.exists<o_shop_panel_ipad>(); }
  const ScrollingList& list() const { return the<o_shop_panel_ipad>().list(); }

  o_shop_button_ipad& button_of(BoosterType type) const {
    // The match is dereferenced, so the open tab must have a button for this type.
    return *game.first<o_shop_button_ipad>([&](const auto& button) { return button.product.type == type; });
  }

  // Drags the list until the row is in the window.
  void scroll_to(BoosterType type) {
    const Vec2 grip = list().window().centre();
    const double reach = game.layout.f(300);
    // Stops once the row is within reach of the window's centre. A row below it pulls the finger
    // up, one above pulls it down. The limit of twenty ends the loop for a row that never gets
    // near.
    for (int drags = 0; drags < 20 && std::abs(button_of(type).position.y - grip.y) > reach; ++drags) {
      const Vec2 to = grip + Vec2{0, button_of(type).position.y > grip.y ? -reach : reach};
      press(grip);
      move(to);
      step();
      release(to);
    }
  }

  // These two wait for the dialog to listen.
  void ask_for(BoosterType type) {
    // Comes first because a button outside the window does not react.
    scroll_to(type);
    tap(button_of(type).position);
    step(settling_steps);
  }
  void ask_for_pack(int pack) {
    tap(game.nth<o_currency_buy>(pack)->position);
    step(settling_steps);
  }

  std::optional<DialogType> dialog() const {
    const auto* box = game.first<o_dialog_ipad>();
    return box ? std::optional(box->type) : std::nullopt;
  }
  // Takes the last button, which is the consenting one where there are two and the only one where
  // there is not. A dialog must be open.
  void agree() { tap(game.nth<o_dialog_button_ipad>(game.count<o_dialog_button_ipad>() - 1)->position); }
  void more(int times) {
    for (int i = 0; i < times; ++i) hit(Key::right);
  }
};

}  // namespace tessaryn
