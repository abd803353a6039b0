/*
 * Launches a crystal from one of three muzzles at every 400th step of the ship's beat, unless a
 * freeze, chaos, death or capture forbids it. The crystal spins until it meets a shot, the laser
 * beam, a shield or a base, and shatters there; one that shrinks away just disappears.
 */
#include "aliens/freezer.h"

#include "aliens/explosions.h"
#include "aliens/ice.h"
#include "battle/projectile.h"
#include "boosters/black_hole.h"
#include "boosters/shield.h"

namespace tessaryn {
namespace {

constexpr int launch_interval = 400;
constexpr std::array<Vec2, 3> muzzles{{{0, -120}, {-132, -53}, {132, -53}}};

constexpr double crystal_speed = 14;
constexpr double spin_rate = 28;
constexpr double righting_rate = 6;
constexpr int damage = 10;
constexpr Vec2 mist_offset{0, 38};

}  // namespace

void o_alien_freezer::sc_alien_freezer_behavior() {
  if (level().freeze || dead || sucked) return;
  // A first hit sets step_count back to 0, so a ship hit at step 399 waits another 400.
  if (every(launch_interval) && !level().chaos) sc_shoot_crystal(random().pick(muzzles));
}

void o_alien_freezer::sc_shoot_crystal(Vec2 muzzle) const {
  create<o_alien_freeze_missile>(position + f(muzzle));
}

double o_alien_freeze_missile::full_speed() const { return f(crystal_speed); }

void o_alien_freeze_missile::on_create() {
  o_hostile_projectiles::on_create();
  sc_sound(sd_freeze_missile);
}

void o_alien_freeze_missile::on_step() {
  if (paused()) return;
  spin();
  sc_hole_scale();
  if (shrunk_away()) return destroy();

  if (o_projectiles* shot = shot_met()) {
    shot->spend_on_crystal();
    shatter();
  } else if (in_laser_beam() || shield_met(*this)) {
    shatter();
  }
}

void o_alien_freeze_missile::spin() {
  // The turn eases off as the crystal lines up with its course: before scaling, 90 degrees off
  // turns it by 6, 30 degrees off by 3.
  if (hole_within(*this, hole_grip)) angle += f(righting_rate) * sin_degrees(direction - 90 - angle);
  else if (!level().freeze) angle -= level().slowed(f(spin_rate));
}

void o_alien_freeze_missile::reach_base(o_base& base) {
  // A base without life is neither damaged nor iced, but still shatters the crystal.
  if (base.life > 0) {
    base.queue_damage(damage);
    effects().below(Effect::rising_smoke, base.position + f(mist_offset), EffectSize::medium, colours::white);
    freeze_over(base);
  }
  shatter();
}

void o_alien_freeze_missile::shatter() {
  create<o_ice_explosion>(position);
  destroy();
}

}  // namespace tessaryn
