/*
 * Fades a flame out while its missile is pulled and back in afterwards, and hides and stops it
 * during a freeze.
 */
#include "aliens/dormant/missile_trail.h"

#include "battle/level.h"

namespace tessaryn {
namespace {

constexpr double flicker_speed = 0.5;
constexpr double fade_out_rate = 0.1;
constexpr double fade_in_rate = 0.05;

}  // namespace

void o_rocket_effect_hostile::on_create() {
  scale = f(0.8);
  keep_time();
}

void o_rocket_effect_hostile::burn(const Flyer& flyer) {
  // Full to gone takes about 10 calls, the way back about 20.
  opacity = flyer.pulled ? approach(opacity, 0, fade_out_rate) : approach(opacity, 1, fade_in_rate);
  keep_time();
}

void o_rocket_effect_hostile::keep_time() {
  visible = !level().freeze;
  animation_speed = visible ? level().slowed(flicker_speed) : 0;
}

}  // namespace tessaryn
