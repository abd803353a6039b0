/*
 * Turns a single pull of the trigger into a timed burst. The first bullet leaves at once and
 * on_step supplies the others. bullet_count both counts them and marks the gun as busy, so a new
 * pull does nothing until the count is back at zero.
 */
#include "battle/minigun.h"

#include "battle/base.h"
#include "boosters/booster_strengths.h"

namespace tessaryn {
namespace {

constexpr double muzzle_distance = 148;
constexpr double bullet_speed = 24;
constexpr int bullet_interval = 5;
constexpr double fan_angle = 5;
constexpr double kick = 1;

}  // namespace

void o_minigun::on_create() {
  o_weapons::on_create();
  using enum BoosterType;
  bullet_max_count =
      strength_before_upgrades[booster_minigun] + upgrade_steps(progress().upgrades[booster_minigun].bonus);
}

void o_minigun::on_step() {
  o_weapons::on_step();
  if (busy() && !paused()) continue_burst();
}

void o_minigun::sc_minigun_fire(Vec2 target) {
  if (busy() || !spend_shot(target)) return;
  // The gun turns toward zero: from 30 the angle falls, from -30 it grows. Zero itself counts as
  // leftward.
  sweep = angle > 0 ? Sweep::rightward : Sweep::leftward;
  sc_minigun();
}

void o_minigun::continue_burst() {
  if (step_count % bullet_interval == 0) {
    sc_minigun();
    // The kick points opposite to the shot, 270 against 90, and adds up until the end of the burst
    // restores the base's position.
    position += heading(angle + 270, kick);
  }
  if (bullet_count < bullet_max_count) return;
  position = base().position;
  bullet_count = 0;
  sc_weapon_replace();
}

void o_minigun::sc_minigun() {
  create<o_bullet>(muzzle(muzzle_distance)).launch(angle + 90, launch_speed(bullet_speed));
  ++bullet_count;
  shake_with_shot();
  sweep == Sweep::leftward ? sc_minigun_angle_left() : sc_minigun_angle_right();
}

void o_minigun::sc_minigun_angle_left() { angle += f(fan_angle); }

void o_minigun::sc_minigun_angle_right() { angle -= f(fan_angle); }

}  // namespace tessaryn
