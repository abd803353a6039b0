/*
 * Alternates between charging and burning. The end of the charge picks a base as target; while
 * that base stands, the ship hovers and wears it down, unless a shield covers it. When the base
 * dies or chaos breaks out, the target is dropped and the charge starts over. The target handle is
 * what ties this together: it decides whether the ship wanders, burns or draws its beam.
 */
#include "aliens/solar_ray.h"

#include "boosters/shield.h"

namespace tessaryn {
namespace {

constexpr int charge_steps = 300;
constexpr int charge_steps_after_revival = 600;
constexpr std::array<double, 3> probes{0, 1000, 2000};
constexpr int crackle_interval = 5;
constexpr int damage_interval = 10;
constexpr double shield_reach = 2;

constexpr Vec2 lens{0, 127};
constexpr Vec2 charge_place{-2, 127};
constexpr Vec2 flare_place{-2, 132};
constexpr double flare_animation_speed = 0.5;
constexpr std::array<double, 2> beam_widths{4, 8};
constexpr Colour glow_at_lens{245, 0, 66};
constexpr Colour glow_at_base{169, 13, 52};
constexpr double glow_fade_rate = 0.1;

}  // namespace

void o_alien_laser::revive() {
  o_enemy::revive();
  // The old target must go, or the ship would resume burning at once instead of waiting out the
  // longer charge of 600 steps.
  target = nullptr;
  charge_end.set(charge_steps_after_revival);
}

void o_alien_laser::on_create() {
  recharge();
  o_enemy::on_create();
}

void o_alien_laser::on_step() {
  o_enemy::on_step();
  laser = std::fmod(laser + flare_animation_speed, s_laser_charge.frames);
  // The glow sinks by 0.1 a step and jumps back to 1 when it has run out, which makes it pulse
  // about every ten steps.
  alpha = above(alpha, glow_fade_rate) ? alpha - glow_fade_rate : 1;
}

void o_alien_laser::finish_charge() {
  // A charge that ends at a bad moment is not kept ready: the full 300 steps begin again.
  if (level().freeze || level().chaos || !clear_of_edges()) charge_end.set(charge_steps);
  else sc_laser_target();
}

void o_alien_laser::sc_laser_target() {
  o_base* closest = nearest<o_base>(position);
  target = closest->dead ? probe_for_base(probes) : closest;
}

void o_alien_laser::sc_alien_laser_behavior() {
  if (!target || dead || sucked || level().freeze) return;
  // Confused, it loses its base but goes on hovering.
  if (level().chaos) return recharge();

  if (target->dead) {
    recharge();
    cruise();
  } else {
    speed = 0;
    burn(*target);
  }
}

void o_alien_laser::burn(o_base& base) {
  if (every(crackle_interval)) audio().restart(sd_no_ammo);
  if (!every(damage_interval)) return;
  o_shield* shield = nearest<o_shield>(base.position);
  // One point of damage every ten steps, and none at all while the shield is within reach of the
  // base.
  if (!shield || base.box_distance(*shield) > f(shield_reach)) base.sc_base_hit(1);
  else if (at_most(shield->alpha, 0)) shield->flash();
}

void o_alien_laser::recharge() {
  target = nullptr;
  charge_end.set(charge_steps);
}

void o_alien_laser::draw(Painter& painter) const {
  const bool burning = target && !dead && !pulled && !level().freeze;
  if (burning) draw_beam(painter);
  draw_self(painter);
  // In a pause the beam stays visible, but the flares at the lens are left out.
  if (!burning || paused()) return;
  painter.sprite(s_laser_charge, position + f(charge_place), {.frame = laser, .scale = f(0.8)});
  painter.sprite(s_laser_hit, position + f(flare_place), {.frame = laser, .scale = f(1)});
}

void o_alien_laser::draw_beam(Painter& painter) const {
  const Vec2 from = position + f(lens);
  // Picks anew at each call, so the red core and the glow can differ in width within one frame.
  const auto flicker = [&] { return f(painter.random().pick(beam_widths)); };
  painter.line(from, target->position, {.width = flicker(), .colour = colours::red});
  painter.shaded_line(from, target->position,
                      {.width = flicker(), .colour = glow_at_lens, .alpha = alpha, .blend = Blend::add},
                      glow_at_base);
}

}  // namespace tessaryn
