/*
 * Takes the player on from the pre-level screen and settles what becomes of the units loaded into
 * game().starting_data. The shared base holds back a press while prelevel_listens refuses it or
 * the button is still new. Play saves the stacks as they stand, the shop button clears the boxes
 * on creation, and o_transition_back returns their units before the menu loads.
 */
#include "shop/prelevel_buttons.h"

#include <utility>

#include "ads/interstitial.h"
#include "assets/sprites/prelevel.h"
#include "shop/prelevel_screen.h"
#include "shop/style.h"

namespace tessaryn {
namespace {

constexpr double blink_speed = 0.5;
constexpr int interstitial_memory_steps = 20;

}  // namespace

void PrelevelButton::on_create() {
  animation_speed = 0;
  scale = f(1);
  depth = shop_style::loadout_depth;
  // The alarm does nothing when it runs out; can_act just asks whether it is still running.
  settling.set(settling_steps);
}

bool PrelevelButton::enabled() const { return prelevel_listens(game()); }

void PrelevelButton::forget_interstitial() const {
  for (o_admob& adverts : all<o_admob>()) adverts.enabled = false;
}

o_prelevel_play_ipad::o_prelevel_play_ipad() : PrelevelButton(&s_prelevel_play_ipad) {}

void o_prelevel_play_ipad::on_create() {
  PrelevelButton::on_create();
  game().story = false;
}

void o_prelevel_play_ipad::act() {
  // The stacks in memory are already short of the loaded units, so saving them is what spends
  // those units.
  std::vector<SavedValue> left_over;
  for (const StartBox& box : game().starting_data) {
    if (box.type) left_over.push_back(progress().stack[*box.type]);
  }
  if (!left_over.empty()) game().save(left_over);
  sc_sound(sd_button_click);
  create<o_transition_out>(position);
  frame = 1;
}

o_prelevel_shop_ipad::o_prelevel_shop_ipad() : PrelevelButton(&s_prelevel_shop_ipad) {}

void o_prelevel_shop_ipad::on_create() {
  PrelevelButton::on_create();
  game().starting_data = {};
  interstitial_over.set(interstitial_memory_steps);
}

void o_prelevel_shop_ipad::on_step() {
  if (!blink) return;
  blink_frame += blink_speed;
  if (blink_frame < s_shop_animation_ipad.frames) return;
  blink = false;
  blink_frame = 0;
}

void o_prelevel_shop_ipad::draw(Painter& painter) const {
  draw_self(painter);
  if (blink) painter.sprite(s_shop_animation_ipad, position, {.frame = blink_frame, .scale = scale});
}

void o_prelevel_shop_ipad::act() { open_shop(game()); }

o_prelevel_back_ipad::o_prelevel_back_ipad() : PrelevelButton(&s_prelevel_back_button) {}

void o_prelevel_back_ipad::on_step() {
  // can_act is asked first, so a back key pressed under a dialog is not taken here.
  if (!can_act() || !input().take(Key::back)) return;
  act();
  forget_interstitial();
}

void o_prelevel_back_ipad::draw(Painter& painter) const {
  draw_self(painter);
  painter.sprite(s_prelevel_back_ipad, position + f(-2, 0), look());
}

void o_prelevel_back_ipad::act() {
  sc_sound(sd_button_click);
  create<o_transition_back>(position);
}

void o_transition_back::leave() {
  strike_room();
  // The exchange empties the boxes as it hands them over, so no unit is returned twice. A stack of
  // 4 and a box of 3 make 7.
  for (const StartBox& box : std::exchange(game().starting_data, {})) {
    if (box.type) progress().stack[*box.type] += box.units;
  }
  game().sc_inventory();
  game().sc_load(Screen::main_menu);
}

}  // namespace tessaryn
