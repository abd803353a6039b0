#include "aliens/vanguard.h"

namespace tessaryn {
namespace {

constexpr double turn_rate = 2;
constexpr double flash_fade_rate = 0.1;

}  // namespace

void o_alien_shield::on_create() {
  create<o_barrier>(position, *this);
  o_enemy::on_create();
}

void o_barrier::on_create() {
  depth = depths::barrier;
  scale = f(1);
}

void o_barrier::on_step() {
  if (!pos) return destroy();
  if (paused()) return;
  alpha = approach(alpha, 0, flash_fade_rate);
  if (!level().freeze) angle -= level().slowed(f(turn_rate));
}

// After the ship has moved, so that the barrier does not trail a step behind it.
void o_barrier::keep_with_ship() {
  if (!pos) return;
  position = pos->position;
  scale = pos->scale;
  tint = pos->tint;
  opacity = pos->dead || pos->sucked ? 0 : 1;
}

void o_barrier::draw(Painter& painter) const {
  draw_self(painter);
  painter.sprite(s_shield, position, {.scale = scale, .angle = angle, .alpha = alpha, .blend = Blend::add});
}

}  // namespace tessaryn
