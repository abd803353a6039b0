/*
 * Shows the searchlight from its rise to its end. The scale drives everything: it grows, holds
 * while the light swings, and shrinks once the alarm goes off, lowering the mast with it.
 */
#include "battle/interludes/beacon.h"

#include "assets/sprites/interludes.h"

namespace tessaryn {
namespace {

constexpr double starting_scale = 0.1;
constexpr double growth_rate = 0.025;
constexpr int show_steps = 600;

}  // namespace

o_beacon::o_beacon() : Actor(s_beacon, depths::beacon) {}

void o_beacon::on_create() {
  Actor::on_create();
  scale = f(starting_scale);
  show_end.set(show_steps);
}

void o_beacon::on_step() {
  if (paused()) return;
  // At a factor of 1 it needs 36 steps to grow from 0.1 to 1, and 40 to shrink away.
  scale = approach(scale.x, shrinking ? 0 : f(1), f(growth_rate));
  swing.step();
  angle = f(swing.value());
  if (scale.x == 0) destroy();
}

// The mast comes up from behind the ground as the light grows.
void o_beacon::draw(Painter& painter) const {
  // At full scale the shift is 0; at 0.1 the lamp stands nine tenths of the mast's height lower.
  const Vec2 lamp = position + Vec2{0, (f(1) - scale.x) * s_beacon_mast.height()};
  painter.sprite(s_beacon_mast, lamp, {.scale = f(1)});
  painter.sprite(s_beacon, lamp, look());
}

}  // namespace tessaryn
