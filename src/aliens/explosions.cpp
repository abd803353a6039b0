/*
 * Shows a picture once, with a sound if it has one, jolting the view in each step; when the
 * animation ends, the view settles and the object is destroyed.
 */
#include "aliens/explosions.h"

namespace tessaryn {

Detonation::Detonation(const Sprite& picture, const Sound* bang, double frames_a_step, double amplitude)
    : BattleObject(&picture), sound(bang), jolt(amplitude) {
  depth = depths::explosion;
  animation_speed = frames_a_step;
}

void Detonation::on_create() {
  scale = f(1);
  if (sound) sc_sound(*sound);
}

void Detonation::on_step() { jolt_view(f(jolt)); }

void Detonation::on_animation_end() {
  settle_view();
  destroy();
}

void o_parent_explosions::on_step() {
  if (!paused()) Detonation::on_step();
}

void o_explosion::on_create() {
  o_parent_explosions::on_create();
  // The constructor passes no sound, so the base call is silent.
  sc_sound(*random().pick({&sd_explosion_1, &sd_explosion_2, &sd_explosion_3}));
}

void o_explosion_big::on_create() {
  Detonation::on_create();
  // Must follow the base call, which sets the scale to f(1).
  scale = f(1.2);
}

o_smoke::o_smoke() : BattleObject(&s_smoke) {
  depth = depths::smoke;
  animation_speed = 0.7;
}

}  // namespace tessaryn
