/*
 * Carries a captured flyer through a black hole and holds any flyer still during a pause. Each
 * step of sc_hole_scale darkens and shrinks it until the path ends, where a spark replaces it.
 */
#include "battle/flyer.h"

#include "battle/level.h"

namespace tessaryn {
namespace {

constexpr double smallest_scale = 0.01;
constexpr double shrink_rate = 0.0045;
constexpr double tumble_rate = 12;

}  // namespace

void Flyer::sc_hole_scale() {
  // Stopping at the smallest scale also keeps sc_hole_depth from dividing by zero.
  if (!sucked || at_most(scale.x, f(smallest_scale))) return;
  // Half scale gives a shade of 127. The cap at 1 keeps a larger scale from overflowing the byte.
  const auto shade = static_cast<std::uint8_t>(255 * std::min(scale.x, 1.0));
  tint = {shade, shade, shade};
  sc_hole_depth();
  scale -= f(shrink_rate);
}

bool Flyer::shrunk_away() const { return below(scale.x, f(smallest_scale)); }

double Flyer::timed_speed() const { return level().freeze ? 0 : level().slowed(restore_speed); }

void Flyer::tumble() { angle -= f(tumble_rate); }

void Flyer::park() { held.motion = held.path = true; }

void Flyer::restore() {
  held.motion = held.path = false;
  if (sucked) path_speed = resumed_spiral_speed();
}

void Flyer::on_path_end() {
  if (!sucked) return;
  effects().above(Effect::spark, position, EffectSize::small, colours::white);
  destroy();
}

}  // namespace tessaryn
