/*
 * Carries a plasma shot from the muzzle to its blast. Firing spends a unit and launches the
 * missile, which gains speed until a ship, a barrier or an enemy missile makes it call blast().
 * That swaps it for the explosion, which goes on hitting through its overlaps.
 */
#include "battle/plasma_cannon.h"

#include "aliens/missile.h"

namespace tessaryn {
namespace {

constexpr double muzzle_distance = 140;
constexpr double muzzle_speed = 32;
constexpr double boost = 0.1;  // every second step
constexpr int regeneration_steps = 300;

constexpr double blast_growth_per_bonus = 0.1;
constexpr double blast_spin = 36;
constexpr std::array jolt_by_level{4.1, 5.0, 6.0, 7.0};

}  // namespace

void o_plasma::sc_plasma_fire(Vec2 target) {
  if (!spend_shot(target)) return;
  shake_with_shot();
  sc_sound(sd_tesla_hit);
  create<o_plasma_missile>(muzzle(muzzle_distance)).launch(angle + 90, launch_speed(muzzle_speed));
}

void o_plasma::replenish() {
  // This takes the place of the emergency reload: a unit comes every 300 unpaused steps, however
  // much ammunition is left.
  if (step_count < regeneration_steps) return;
  step_count = 0;
  supply(1);
}

void o_plasma_missile::sc_plasma_init() { animation_speed = 0.5; }

void o_plasma_missile::sc_plasma_behavior() {
  if (step_count % 2 == 0) speed += f(boost);
  obey_black_hole();
}

void o_plasma_missile::sc_plasma_damage(o_enemy& alien) {
  if (strike(alien)) blast();
}

void o_plasma_missile::blast() {
  destroy();
  create<o_plasma_explosion>(position);
}

void o_plasma_explosion::on_create() {
  o_parent_explosions::on_create();
  // Three steps of the bonus give 1 + 0.1 * 3 = 1.3 times the plain size.
  scale = f(1 + blast_growth_per_bonus * upgrade_steps(upgrade().bonus));
}

void o_plasma_explosion::on_step() {
  if (paused()) return;
  angle += f(blast_spin);
  // The table has four entries, so upgrade_steps must stay within 0 to 3 here.
  jolt_view(f(jolt_by_level[upgrade_steps(upgrade().level)]));
}

// Paused or not.
void o_plasma_explosion::on_overlaps() {
  for_each_touching<o_hostile_projectiles>([](o_hostile_projectiles& missile) {
    if (!missile.sucked) missile.explode();
  });
  for_each_touching<o_enemy>([](o_enemy& alien) {
    if (alien.can_be_hit() && !alien.sucked && alien.kind != AlienKind::alien_bonus) alien.sc_hit_enemy(1);
  });
}

}  // namespace tessaryn
