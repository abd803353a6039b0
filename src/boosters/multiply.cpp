/*
 * Raises the level's score multiplier once, on creation; after that the object only throbs and
 * fades. The multiplier runs on the level's own alarm, so it outlasts the sign.
 */
#include "boosters/multiply.h"

#include "assets/sprites/boosters.h"
#include "battle/level.h"

namespace tessaryn {
namespace {

constexpr int multiplier_steps = 600;
constexpr int highest_multiplier = 8;
constexpr double strongest_shake = 3;
constexpr int steps_before_fade = 50;
constexpr double fade_rate = 0.05;

}  // namespace

o_multiply::o_multiply() : BattleObject(&s_multiply) {}

void o_multiply::on_create() {
  depth = depths::banner;
  scale = f(size.value());
  fade_start.set(steps_before_fade);
  sc_sound(sd_announce);
  raise_multiplier();
}

// 2, 4, 6, 8. From the second on, the ground trembles for as long as it lasts.
void o_multiply::raise_multiplier() const {
  int& multiply = level().multiply;
  level().multiply_end.set(multiplier_steps);
  // Uses the multiplier from before the raise: 2 shakes at 1, 4 at 2, and 6 or 8 at the limit of
  // 3.
  if (multiply > 1) shake(std::min(multiply / 2.0, strongest_shake), multiplier_steps);
  multiply = multiply == 1 ? 2 : std::min(multiply + 2, highest_multiplier);
}

void o_multiply::on_step() {
  if (paused()) return;
  size.step();
  scale = f(size.value());
  // Fades on every second step, so full opacity takes about 40 steps to go.
  if (++step_count % 2 == 0 && fade_out) opacity -= fade_rate;
  if (at_most(opacity, 0)) destroy();
}

}  // namespace tessaryn
