/*
 * Steers both kinds of bullet and ends them in a firework. One keeps its course and reacts to
 * ships and barriers; the other aims anew at its missile whenever its behaviour runs, until a
 * black hole interferes.
 */
#include "battle/bullets.h"

#include "aliens/explosions.h"
#include "boosters/black_hole.h"

namespace tessaryn {
namespace {
constexpr double glow_fade_rate = 0.025;
}

void Bullet::spend_on_crystal() {
  destroy();
  effects().below(Effect::firework, position, EffectSize::small, colours::yellow);
}

void Bullet::sparkle() {
  destroy();
  effects().above(Effect::firework, position, EffectSize::small, colours::yellow);
}

void o_bullet::on_step() {
  Bullet::on_step();
  // The glow sinks from 1 to 0 in about 40 steps, then jumps back to 1.
  alpha = above(alpha, 0) ? alpha - glow_fade_rate : 1;
}

// A black hole may have bent its course.
void o_bullet::sc_bullet_behavior() {
  if (!pulled) face_direction();
}

void o_bullet::sc_bullet_damage(o_enemy& alien) {
  // A strike that does not count leaves the bullet flying, with no sound or shake.
  if (!strike(alien)) return;
  sc_sound(sd_bullet_hit);
  shake(f(3), 12);
  sparkle();
}

void o_bullet::meet_barrier(o_barrier&) {
  sparkle();
  create<o_explosion_shield>(position);
  sc_sound(sd_bullet_hit);
}

void o_bullet::draw(Painter& painter) const {
  draw_self(painter);
  painter.sprite(
      s_bullet, position,
      {.scale = scale, .angle = angle, .tint = colours::yellow, .alpha = alpha, .blend = Blend::add});
}

void o_bullet_turret::sc_bullet_turret_init() {
  if (target) angle = direction_to(target->position) - 90;
}

void o_bullet_turret::sc_bullet_turret_behavior() {
  // Being under a hole comes before homing. Once `sucked` is set the bullet does not aim again,
  // and it faces its course only when no hole is left.
  if (const o_black_hole* hole = covering<o_black_hole>(position)) {
    tumble();
    if (hole->swallows(position)) destroy();
  } else if (!sucked) {
    // Once its missile is gone it flies on as it was going.
    if (target) direction = direction_to(target->position);
    if (exists<o_black_hole>()) face_direction();
  } else if (!exists<o_black_hole>()) {
    face_direction();
  }
}

}  // namespace tessaryn
