/*
 * Plays the short visual for a used booster: its picture shrinks to nothing under a fading glow,
 * while a sparkle runs through its animation once.
 */
#include "boosters/booster_use.h"

#include "assets/sprites/boosters.h"
#include "battle/weapon.h"
#include "boosters/booster.h"

namespace tessaryn {
namespace {

constexpr double shrink_rate = 0.05;
constexpr double glow_fade_rate = 0.1;
constexpr double burst_depth = depths::booster - 2;

}  // namespace

void o_booster_use::on_create() {
  depth = burst_depth;
  scale = f(1);
  o_booster_sparkle& sparkle = create<o_booster_sparkle>(position);
  // Lower depths are drawn in front, so over a weapon the sparkle moves from before the booster to
  // behind it.
  if (covering<o_weapons>(position)) sparkle.depth = depth + 1;
}

void o_booster_use::on_step() {
  // Shrinking takes about 20 steps but the glow is gone after about 10.
  scale -= f(shrink_rate);
  alpha = approach(alpha, 0, glow_fade_rate);
  if (at_most(scale.x, 0)) destroy();
}

void o_booster_use::draw(Painter& painter) const {
  draw_booster(painter, *this, booster_type, {.scale = scale});
  draw_booster(painter, *this, booster_type, {.scale = scale, .alpha = alpha, .blend = Blend::add});
}

o_booster_sparkle::o_booster_sparkle() : BattleObject(&s_booster_sparkle) {}

void o_booster_sparkle::on_create() {
  depth = burst_depth - 1;
  scale = f(1);
  animation_speed = 0.5;
}

}  // namespace tessaryn
