/*
 * Keeps the fittings in line with their base, which they read through a handle and never change.
 * Tint and visibility are copied in their steps, ammunition and life are read while drawing. The
 * signal runs its own loop of swelling and fading, and the lit lamp goes once the signal is gone,
 * so destroying the signal clears both.
 */
#include "battle/base_fittings.h"

#include "assets/fonts.h"
#include "assets/sprites/battle.h"
#include "battle/weapon.h"

namespace tessaryn {
namespace {

constexpr Vec2 full_bar{211, 22};
constexpr double signal_start_scale = 0.6;

Colour ammo_colour(int ammo) {
  if (above(ammo, 0.6 * ammo_initial)) return {254, 248, 196};
  if (above(ammo, 0.3 * ammo_initial)) return {255, 160, 64};
  return {245, 0, 0};
}

// Life 61 gives frame 1, 60 and 40 give frame 3, and 39 gives frame 2 in red. At 0 frame 2 keeps
// its own colours.
Look bar_fill(int life) {
  if (life > 60) return {.frame = 1};
  if (life >= 40) return {.frame = 3};
  return {.frame = 2, .tint = life > 0 ? colours::red : colours::white};
}

}  // namespace

void BaseFitting::on_create() {
  depth = depths::base_fitting;
  scale = f(1);
  animation_speed = 0;
}

o_ammo_counter::o_ammo_counter(o_base& owner) : BaseFitting(s_ammo_counter, owner) {}

void o_ammo_counter::on_step() {
  opacity = base->dead ? 0 : 1;
  tint = base->tint;
}

void o_ammo_counter::draw(Painter& painter) const {
  draw_self(painter);
  // `doomed` can turn true during a pause, before `dead` does, so the number may vanish while its
  // plate still shows.
  if (base->doomed()) return;
  const int ammo = base->weapon().ammo;
  painter.text(f_prelevel_coins_ipad, number_text(ammo), position,
               {.align = align::centre, .scale = f(0.8), .colour = ammo_colour(ammo)});
}

o_healthbar::o_healthbar(o_base& owner) : BaseFitting(s_healthbar, owner) {}

void o_healthbar::draw(Painter& painter) const {
  draw_self(painter);
  Look fill = bar_fill(base->life);
  fill.scale = scale;
  // Life 25 shows a quarter of the strip, 52.75 of 211. An empty base shows the whole strip in the
  // look chosen for 0.
  const double share = base->life > 0 ? static_cast<double>(base->life) / full_life : 1;
  painter.sprite_part(s_healthbar, Rect::at({}, full_bar * Vec2{share, 1}), position + f(4, 4), fill);
}

o_lightnode_off::o_lightnode_off(o_base& owner) : BaseFitting(s_lightnode_off, owner) {}

void o_lightnode_off::on_step() {
  tint = base->tint;
  sc_node_visibility();
}

o_signal::o_signal() : BattleObject(&s_signal) {}

void o_signal::on_create() {
  depth = depths::turn_light;
  // The signal drifts as it swells and fades, so each round has to begin again from this saved
  // place.
  start = position;
  opacity = 0;
  scale = f(signal_start_scale);
  angle = f(40);
  direction = angle + 90;
  speed = f(0.2);
}

void o_signal::on_step() {
  if (swelling) {
    opacity = approach(opacity, 1, 0.05);
    scale += f(0.025);
    swelling = opacity < 1;
    return;
  }
  opacity = approach(opacity, 0, 0.04);
  if (opacity > 0) return;
  position = start;
  scale = f(signal_start_scale);
  swelling = true;
}

o_lightnode_on::o_lightnode_on(o_base& owner, o_signal& its_signal)
    : BaseFitting(s_lightnode_on, owner), signal(its_signal) {}

void o_lightnode_on::on_step() {
  if (!signal) destroy();
  sc_node_visibility();
}

}  // namespace tessaryn
