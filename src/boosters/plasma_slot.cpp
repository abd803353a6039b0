/*
 * Runs a short show without input: about 10 steps of growth from 0.8 to full size, then about 20
 * of shrinking to nothing. Reaching zero destroys the object, and its destruction credits the
 * plasma.
 */
#include "boosters/plasma_slot.h"

#include "assets/sprites/boosters.h"
#include "battle/levelbar.h"

namespace tessaryn {
namespace {

constexpr double start_scale = 0.8;
constexpr double growth = 0.02;
constexpr double shrinking = 0.05;
constexpr Colour plasma_green{138, 245, 82};

}  // namespace

o_plasma_slot::o_plasma_slot() : BattleObject(&s_plasma_slot) {}

void o_plasma_slot::on_create() {
  depth = depths::tap_marker;
  scale = f(start_scale);
}

void o_plasma_slot::on_step() {
  if (paused()) return;
  scale += growing ? f(growth) : -f(shrinking);
  // Never set back to true, so it swells only once.
  if (at_least(scale.x, f(1))) growing = false;
  if (at_most(scale.x, 0)) destroy();
}

void o_plasma_slot::on_destroy() {
  levelbar().collect_plasma();
  effects().above(Effect::ring, position, EffectSize::medium, plasma_green);
  effects().above(Effect::firework, position, EffectSize::large, plasma_green);
  sc_sound(sd_tesla_hit);
  shake(f(6), 15);
}

}  // namespace tessaryn
