/*
 * Moves booster units between the player's stack and a start box, and animates the exchange.
 * Loading takes a unit from the stack and a press returns one, so the number owned stays the same.
 * Both start a flash that on_step counts and draw shows, while the "Full" badge rises and sinks
 * according to whether the box is full.
 */
#include "shop/start_box.h"

#include "assets/sprites/prelevel.h"
#include "shop/carousel.h"
#include "shop/prelevel_screen.h"
#include "shop/style.h"

namespace tessaryn {
namespace {

using namespace shop_style;

constexpr double lift = 20;
constexpr int alert_steps = 10;
constexpr int flash_steps = 10;
constexpr double icon_scale = 0.7;
constexpr double flash_swell = 0.2;
constexpr double badge_travel = 44;  // either way
constexpr double badge_speed = 4;
constexpr double hint_speed = 0.5;
constexpr Vec2 counter_offset{95, 86};

}  // namespace

void o_prelevel_container_ipad::on_create() {
  sprite = &s_prelevel_container_ipad;
  scale = f(1);
  depth = loadout_depth;
  position.y -= f(lift);
}

// An empty box has no type and is never full; the limit depends on the type inside.
bool o_prelevel_container_ipad::full() const {
  const StartBox& box = contents();
  return box.type && box.units >= booster_info[*box.type].cap();
}

void o_prelevel_container_ipad::load(BoosterType type) {
  if (!full()) return sc_manage_stacks(type);
  // Further tries while the badge is still red neither restart the alert nor repeat the sound.
  if (alert.running()) return;
  alert.set(alert_steps);
  sc_sound(sd_refused);
}

void o_prelevel_container_ipad::sc_manage_stacks(BoosterType type) {
  // The count carries over whatever the type, so the box must be empty or hold this type already,
  // and the stack must have a unit to give.
  contents() = {type, contents().units + 1};
  progress().stack[type] -= 1;
  // The carousel is restocked only when a stack runs out here, or gets its first unit back in
  // on_press.
  if (progress().stack[type] == 0) first<o_prelevel_select>()->restock();
  sc_sound(sd_equip);
  flash = {.type = type, .loading = true};
}

void o_prelevel_container_ipad::on_press() {
  StartBox& box = contents();
  if (!box.type || !prelevel_listens(game())) return;
  if (!progress().prelevel_tutorialb.is_set()) {
    progress().prelevel_tutorialb = 1;
    game().save({progress().prelevel_tutorialb});
  }

  // Copied because the box forgets its type when its last unit leaves, while the stack and the
  // flash still need it.
  const BoosterType type = *box.type;
  sc_sound(sd_equip);
  if (--box.units == 0) box.type.reset();
  progress().stack[type] += 1;
  if (progress().stack[type] == 1) first<o_prelevel_select>()->restock();
  flash = {.type = type, .loading = false};
}

void o_prelevel_container_ipad::on_step() {
  hint_frame += hint_speed;
  if (flash && ++flash->steps == flash_steps) flash.reset();

  if (full()) {
    draw_indicator = true;
    // At factor 1 the badge goes from 44 to -44 in 22 steps of 4.
    if (above(rise_level, -f(badge_travel))) rise_level -= f(badge_speed);
  } else if (below(rise_level, f(badge_travel))) {
    rise_level += f(badge_speed);
  } else {
    // The badge is hidden only once it has sunk all the way, so it does not vanish when a unit is
    // taken.
    draw_indicator = false;
  }
}

void o_prelevel_container_ipad::draw(Painter& painter) const {
  const StartBox& box = contents();
  // Drawn before the box, which covers the badge while it is down.
  if (draw_indicator) draw_full_badge(painter);
  draw_self(painter);
  if (box.type) {
    painter.sprite(s_boosters_shop, position, {.frame = icon_frame(*box.type), .scale = f(icon_scale)});
  }
  if (flash) draw_flash(painter);
  if (box.type && !progress().prelevel_tutorialb.is_set()) draw_hint(painter);

  const Vec2 counter = position + f(counter_offset);
  painter.sprite(s_prelevel_starting_indicator, counter, {.scale = scale});
  if (box.type) {
    painter.text(f_prelevel_coins_ipad, whole_text(box.units), counter,
                 {.align = align::centre, .scale = f(0.65), .colour = cream});
  }
}

void o_prelevel_container_ipad::draw_full_badge(Painter& painter) const {
  const Colour colour = alert.running() ? colours::red : colours::white;
  const Vec2 risen = position + Vec2{0, rise_level};
  painter.sprite(s_container_full_ipad, risen + f(0, -72), {.scale = scale, .tint = colour});
  draw_label(painter, "Full", risen + f(2, -78), {.scale = f(0.7), .colour = colour});
}

void o_prelevel_container_ipad::draw_flash(Painter& painter) const {
  const double done = static_cast<double>(flash->steps) / flash_steps;
  // How far the icon is in the box: it climbs to 1 on loading and falls from 1 on unloading. Three
  // steps into loading it is 0.3, so the glow has opacity 0.3 and scale 0.7 + 0.2 * 0.7 = 0.84.
  const double inside = flash->loading ? done : 1 - done;
  Look glow{.frame = icon_frame(flash->type), .scale = f(icon_scale), .alpha = inside, .blend = Blend::add};
  if (flash->loading) painter.sprite(s_boosters_shop, position, glow);
  glow.scale += f(flash_swell) * (1 - inside);
  painter.sprite(s_boosters_shop, position, glow);
}

void o_prelevel_container_ipad::draw_hint(Painter& painter) const {
  // The hint rides with the badge. At factor 1 it rests at top - 21 + 44, and at top - 4 - 44 once
  // the box is full and the badge is up.
  const double y = box().top - f(full() ? 4 : 21) + rise_level;
  painter.sprite(s_prelevel_unequip, {position.x, y},
                 {.frame = hint_frame, .scale = f(layout().wide() ? 1 : 0.85)});
}

}  // namespace tessaryn
