// A ship fires now and then: at a base, or under Signal Interpolation at another ship.

#include "aliens/enemy.h"
#include "aliens/missile.h"

namespace tessaryn {
namespace {

constexpr double lowest_firing_y = 80;
constexpr Vec2 launch_offset{0, 19};

// It fires on a roll of 10 or less, and the die shrinks with the waves.
constexpr int firing_rolls = 10;
constexpr int highest_roll(int wave) { return 5800 - 8 * wave; }

}  // namespace

void o_enemy::sc_enemy_try_shoot() {
  const std::optional<Armament> arms = armament();
  if (!arms || !on_screen() || position.y <= f(lowest_firing_y)) return;
  if (random().integer(0, highest_roll(wave())) > firing_rolls || level().freeze) return;

  if (!level().chaos) create<o_alien_basic_missile>(position + f(launch_offset), *arms, this);
  else if (o_enemy* victim = chaos_victim())
    create<o_alien_basic_missile>(position, *arms, this).hunt(*victim);
}

o_enemy* o_enemy::chaos_victim() const {
  return first<o_enemy>([&](const o_enemy& other) {
    return &other != this && other.on_screen() && !other.dead && !other.pulled;
  });
}

}  // namespace tessaryn
