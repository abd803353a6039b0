/*
 * One object keeps the ring's place, and the slots and arrows look it up whenever they need it, so
 * it must exist before them. A slot works out its side from its position, asks entry() what lies
 * there, and shows a booster or the way to the shop. A press on a booster passes its type to a
 * start box. An arrow only moves the ring's place, and the slots show the change when they are
 * next drawn.
 */
#include "shop/carousel.h"

#include "assets/sprites/prelevel.h"
#include "shell/transitions.h"
#include "shell/ultrabook.h"
#include "shop/dialog.h"
#include "shop/prelevel_screen.h"
#include "shop/shop_panel.h"
#include "shop/start_box.h"
#include "shop/style.h"
#include "ui/fitted_text.h"

namespace tessaryn {
namespace {

using namespace shop_style;

constexpr int slot_count = 3;
constexpr double hint_speed = 0.5;
constexpr Vec2 counter_offset{133, 100};
constexpr double counter_width = 66;
constexpr double arrow_reach = 32;

}  // namespace

std::optional<BoosterType> o_prelevel_select::entry(Side side) const {
  // A short stock lies still in positions 0, 1 and 2. With two types owned, the third slot finds
  // no inventory entry and stands for the shop.
  const int place = can_turn() ? neighbour(side) : first_centre + static_cast<int>(side);
  if (place == shop_entry || place >= inventory_slots()) return std::nullopt;
  return game().inventory[place];
}

bool o_prelevel_select::can_turn() const { return inventory_slots() >= slot_count; }

// With four types owned and others still to be had, the ring runs from -1 to 3: a step right from
// 3 gives 4 and wraps to -1, a step left from -1 wraps to 3. With all owned it starts at 0. For
// the centre the place comes back unchanged.
int o_prelevel_select::neighbour(Side side) const {
  const int lowest = inventory_slots() < total_boosters ? shop_entry : 0;
  const int highest = inventory_slots() - 1;
  const int place = i + static_cast<int>(side);
  if (place < lowest) return highest;
  return place > highest ? lowest : place;
}

void o_prelevel_select::turn(Side toward) {
  if (can_turn()) i = neighbour(toward);
}

void o_prelevel_select::restock() {
  game().sc_inventory();
  sc_sort_inventory();
}

void o_prelevel_select::sc_sort_inventory() {
  const int owned = inventory_slots();
  // The place is kept unless it may no longer fit. A full stock has no shop entry for it to rest
  // on, and when one type leaves, the last position falls just past the end: at 4 of five types,
  // four remain and 4 is no longer valid.
  if (owned <= slot_count || owned == total_boosters || i == owned) rewind();
}

void o_active_ipad::on_create() {
  sprite = &s_active_ipad;
  scale = f(1);
  depth = loadout_depth;
  settling.set(settling_steps);
}

Side o_active_ipad::side_of(double centre_from, double centre_to) const {
  if (position.x < f(centre_from)) return Side::left;
  return position.x > f(centre_to) ? Side::right : Side::centre;
}

std::optional<BoosterType> o_active_ipad::shown() const {
  return first<o_prelevel_select>()->entry(layout().wide() ? sc_active_draw_iphone() : sc_active_draw());
}

void o_active_ipad::on_press() {
  // The shop's OK button lies over the slots, and leaving the shop must not cost the player the hint.
  if (covering<o_shop_ok_button_ipad>(input().pointer().position)) return;
  // A press is dropped while the slot settles or the screen is being left, before it can end the
  // hint or mark a click.
  if (settling.running() || exists<Transition>()) return;
  for (o_ultrabook& input_mode : all<o_ultrabook>()) input_mode.sc_click();

  const std::optional<BoosterType> type = shown();
  // This comes before the check for a listening screen, so a press on a booster ends the hint even
  // when it loads nothing. A press on the shop's entry leaves the hint in place.
  if (type) end_hint();
  if (!prelevel_listens(game())) return;
  if (type) load(*type);
  else open_shop(game());
}

void o_active_ipad::end_hint() const {
  if (progress().prelevel_tutorial.is_set()) return;
  progress().prelevel_tutorial = 1;
  game().save({progress().prelevel_tutorial});
}

void o_active_ipad::load(BoosterType type) const {
  // Only an edited save file can hold a fraction of a unit.
  if (progress().stack[type] < 1) return sc_dialog_prelevel_ipad(game(), DialogType::unlock);

  using Box = o_prelevel_container_ipad;
  // A box that already holds this type comes first, and an empty one is sought only if there is
  // none. When neither is found, other types fill the boxes and the player is told so.
  Box* box = first<Box>([&](const Box& candidate) { return candidate.contents().type == type; });
  if (!box) box = first<Box>([](const Box& candidate) { return !candidate.contents().type; });
  if (box) return box->load(type);

  sc_sound(sd_refused);
  sc_dialog_prelevel_ipad(game(), DialogType::max);
}

void o_active_ipad::on_step() { hint_frame += hint_speed; }

void o_active_ipad::draw(Painter& painter) const {
  draw_self(painter);
  const std::optional<BoosterType> type = shown();
  if (!type) {
    // The alpha comes from the carousel, so several slots showing the shop's entry pulse together.
    const double alpha = first<o_prelevel_select>()->shop_entry_alpha.value();
    return painter.sprite(s_prelevel_tutorial_ipad, position, {.scale = scale, .alpha = alpha});
  }

  if (!progress().prelevel_tutorial.is_set()) {
    painter.sprite(s_prelevel_equip, {position.x, box().top - f(5)}, {.frame = hint_frame, .scale = f(0.95)});
  }
  painter.sprite(s_boosters_shop, position, {.frame = icon_frame(*type), .scale = scale});
  const Vec2 counter = position + f(counter_offset);
  painter.sprite(s_active_indicator_ipad, counter, {.scale = scale});
  draw_fitted(painter, f_prelevel_coins_ipad, whole_text(progress().stack[*type]), counter, f(counter_width),
              {.align = align::centre, .scale = f(0.75)});
}

void o_prelevel_arrow_ipad::on_create() {
  sprite = &s_prelevel_arrow_ipad;
  animation_speed = 0;
  // The side's value of -1 or 1 mirrors one sprite for both arrows; the centre would leave it no
  // width.
  scale = {f(static_cast<int>(side)), f(1)};
  depth = loadout_depth;
  bright = first<o_prelevel_select>()->can_turn();
  opacity = opacity_when(bright);
  settling.set(settling_steps);
}

void o_prelevel_arrow_ipad::on_step() {
  o_prelevel_select& carousel = *first<o_prelevel_select>();
  const Pointer& pointer = input().pointer();
  const bool aimed_at = box_distance(pointer.position) <= f(arrow_reach) && prelevel_listens(game());
  // The stock can reach three types while the arrow is already on the screen.
  if (carousel.can_turn()) bright = true;

  if (pointer.pressed && aimed_at) {
    if (bright) pressed = !settling.running();
    else sc_sound(sd_refused);
  }
  // The exchange stands before the aim test so that a release elsewhere also clears the press.
  // Otherwise a later release over the arrow could turn the ring without a new press.
  if (pointer.released && std::exchange(pressed, false) && aimed_at) {
    sc_sound(sd_button_click);
    carousel.turn(side);
  }
  frame = pressed ? 1 : 0;
  opacity = opacity_when(bright);
}

}  // namespace tessaryn
