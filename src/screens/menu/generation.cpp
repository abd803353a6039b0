/*
 * Runs one opacity cycle step by step: up to the peak, then down to zero, where the object
 * destroys itself.
 */
#include "screens/menu/generation.h"

namespace tessaryn {
namespace {

constexpr double fall = 0.01;

}  // namespace

Generation::Generation(const Sprite& picture, double at_depth, const Life& course)
    : GameObject(&picture), life(course) {
  depth = at_depth;
  opacity = life.first;
}

void Generation::on_step() {
  opacity = fade ? approach(opacity, 0, fall) : approach(opacity, life.peak, life.rise);
  if (opacity == life.peak) fade = true;
  if (!fade) return;

  // This stays true for the rest of the fade, so spawned keeps it to one successor.
  if (!spawned && at_most(opacity, life.hand_over)) {
    spawned = true;
    make_successor();
  }
  if (opacity == 0) destroy();
}

}  // namespace tessaryn
