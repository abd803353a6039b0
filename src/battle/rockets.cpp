/*
 * Launches the rocket and ends it in an explosion. The weapon spends a unit first and then creates
 * the rocket at the muzzle; the rocket's step works the flame and hands the rest to the shared
 * projectile step.
 */
#include "battle/rockets.h"

#include "aliens/enemy.h"
#include "aliens/explosions.h"

namespace tessaryn {
namespace {

constexpr double muzzle_distance = 12;
constexpr double rocket_speed = 28;

}  // namespace

void o_rockets::sc_rocket_fire(Vec2 target) {
  if (!spend_shot(target)) return;
  shake_with_shot();
  o_rocket& rocket = create<o_rocket>(muzzle(muzzle_distance));
  // Aimed anew from the muzzle, which lies ahead of the weapon, so that the line of flight runs
  // through the tapped point.
  rocket.launch(rocket.direction_to(target), launch_speed(rocket_speed));
}

void FriendlyMissile::play_launch() const {
  sc_sound(*random().pick({&sd_rocket_launch_1, &sd_rocket_launch_2, &sd_rocket_launch_3}));
}

void FriendlyMissile::meet_barrier(o_barrier&) {
  explode();
  create<o_explosion_shield>(position);
}

void FriendlyMissile::draw(Painter& painter) const {
  flame.draw(painter, *this);
  draw_self(painter);
}

void o_rocket::on_step() {
  // Flickers during a pause too.
  flame.flicker();
  if (!paused()) flame.burn(*this);
  o_projectiles::on_step();
}

void o_rocket::sc_rocket_behavior() { obey_black_hole(); }

void o_rocket::sc_rocket_damage(o_enemy& alien) {
  if (strike(alien)) explode();
}

}  // namespace tessaryn
