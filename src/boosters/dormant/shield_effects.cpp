/*
 * Animates two shield pictures in small steps of scale: one swings about a middle size on an
 * alarm, the other slides, swells and starts over.
 */
#include "boosters/dormant/shield_effects.h"

#include "assets/sprites/boosters.h"

namespace tessaryn {
namespace {

constexpr double bubble_scale = 1.2;
constexpr double breath = 0.005;
constexpr double band_width = 0.55;
constexpr double band_speed = 1.6;
constexpr double band_way = 92;

}  // namespace

o_shield_scale::o_shield_scale() : BattleObject(&s_shield_static) {}

void o_shield_scale::on_create() {
  scale = f(bubble_scale);
  // Half a swing, so that the scale moves between about f(1.15) and f(1.25) instead of upwards
  // from f(1.2).
  pulse_turn.set(10);
}

void o_shield_scale::turn() {
  growing = !growing;
  pulse_turn.set(growing ? 19 : 20);
}

void o_shield_scale::on_step() { scale += f(growing ? breath : -breath); }

o_shield_effect::o_shield_effect() : BattleObject(&s_shield_effect) {}

void o_shield_effect::on_create() {
  start_y = position.y;
  scale = {f(band_width), f(bubble_scale)};
  set_velocity(f(0, band_speed));
}

void o_shield_effect::on_step() {
  const double slid = position.y - start_y;
  if (at_least(slid, f(band_way))) {
    position.y = start_y;
    // A pass does not end at its first width: about 29 steps add 0.023 and as many take off only
    // 0.018.
    scale.x = f(band_width);
    return;
  }
  const bool swelling = below(slid, f(band_way / 2));
  scale.x += f(swelling ? 0.023 : -0.018);
  opacity += swelling ? 0.03 : -0.03;
}

}  // namespace tessaryn
