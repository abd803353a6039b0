/*
 * Fires the gun's beams and settles what they hurt. Each shot that can be paid for creates one or
 * more pairs of anchor and tip, which hold handles to each other and end together. The anchor's
 * fading opacity decides how long the line between them burns, and the tip adds the hits of its
 * own contact. Both ways lead to sc_laser_damage, which burns ordinary ships at once and leaves
 * tough ones to the tips.
 */
#include "battle/laser.h"

#include "aliens/explosions.h"
#include "aliens/vanguard.h"

namespace tessaryn {
namespace {

constexpr double muzzle_distance = 152;
constexpr double fan_angle = 5;
constexpr double tip_speed = 120;
constexpr double tip_length = 120;
constexpr double fade_rate = 0.05;  // every second step
constexpr double burning_opacity = 0.8;
constexpr double tip_reach = 1;
constexpr int lock_steps = 20;

constexpr Colour spark_red{240, 50, 40};
constexpr Colour far_end_pink{226, 131, 115};

bool tough(const o_enemy& alien) {
  using enum AlienKind;
  // A Mechanic is laid open while it repairs itself.
  if (alien.kind == alien_repair) return !alien.in_form();
  return alien.kind == alien_durable || alien.kind == alien_mothership || alien.kind == alien_rescue ||
         alien.kind == alien_bonus;
}

void burn(o_enemy& alien) {
  alien.take_shot();
  alien.sc_sound(sd_laser_hit);
  sc_laser_effect(alien);
}

}  // namespace

void sc_laser_effect(const o_enemy& alien) {
  alien.effects().above(Effect::firework, alien.position, EffectSize::small, spark_red);
}

void o_laser::sc_laser_fire(Vec2 target) {
  if (!spend_shot(target)) return;
  shake_with_shot();
  sc_laser_beam();
  sc_sound(*random().pick({&sd_laser_shot_1, &sd_laser_shot_2, &sd_laser_shot_3}));
  sc_laser_smoke();
}

void o_laser::sc_laser_beam() {
  const double extra_beams = progress().upgrades[BoosterType::booster_laser].bonus;
  if (extra_beams == 0 || extra_beams == 1) {
    sc_create_beam(0);
    if (extra_beams == 1) sc_create_beam(f(random().pick({-fan_angle, fan_angle})));
  } else if (extra_beams == 2 || extra_beams == 4) {
    sc_create_beam(0);
    // A bonus of 4 makes two pairs, at one and two fan angles either side of the middle beam: five
    // beams in all.
    for (int pair = 1; pair <= extra_beams / 2; ++pair) {
      sc_create_beam(f(-pair * fan_angle));
      sc_create_beam(f(pair * fan_angle));
    }
  }
}

void o_laser::sc_create_beam(double offset) {
  auto& anchor = create<o_laserbeam>(muzzle(muzzle_distance));
  // The two are linked both ways before the tip is launched, since it reads its anchor's position
  // and opacity whenever it is drawn.
  anchor.tip = create<o_laser_help>(anchor.position, anchor);
  anchor.tip->launch(angle + 90 + offset, launch_speed(tip_speed));
}

void o_laser::sc_laser_smoke() {
  effects().above(Effect::spark, muzzle(muzzle_distance), EffectSize::small, colours::red);
  effects().above(Effect::rising_smoke, muzzle(muzzle_distance), EffectSize::small, colours::grey);
}

void o_laserbeam::sc_laserbeam_init() {
  angle = nearest<o_weapons>(position)->angle;
  depth = depths::muzzle_flare;
}

void o_laserbeam::sc_laser_behavior() {
  // A beam that starts at opacity 1 burns through its first four fades, down to 0.8, and is gone
  // after twenty, about forty steps in all.
  if (at_least(opacity, burning_opacity)) tip->burn_line();
  if (step_count % 2 == 0) opacity -= fade_rate;
  if (at_most(opacity, 0)) destroy();
}

void o_laserbeam::on_destroy() {
  if (tip) tip->destroy();
}

void o_laser_help::sc_laser_help_init() {
  start = position;
  scale.y = f(tip_length);
}

void o_laser_help::on_destroy() {
  // Drawing and beam_crosses use the laser handle unchecked, so a tip must not outlive its anchor,
  // nor the anchor its tip.
  if (laser) laser->destroy();
}

void o_laser_help::burn_line() {
  if (stop) return;
  for (o_enemy& alien : all<o_enemy>()) {
    if (alien.crosses(start, position)) sc_laser_damage(alien);
  }
}

void o_laser_help::sc_projectile_damage(o_enemy& alien) {
  if (!stop && !paused()) sc_laser_damage(alien);
}

void o_laser_help::sc_laser_damage(o_enemy& alien) {
  if (!alien.can_be_hit() || alien.sucked) return;
  // The burning line calls this on step after step. The lock keeps a tough ship from being hurt
  // each time, and is tested before the shake so that a spared ship causes none.
  if (tough(alien) && alien.laser_hit.running()) return;
  shake(f(5), 12);
  if (!tough(alien)) return burn(alien);
  // Every beam's tip is tried, not just this one. The lock is not tested again inside the loop, so
  // three tips that reach the ship in the same step burn it three times.
  for (o_laser_help& tip : all<o_laser_help>()) {
    if (!tip.hit && tip.box_distance(alien) <= tip_reach) tip.pierce(alien);
  }
}

void o_laser_help::pierce(o_enemy& alien) {
  burn(alien);
  if (alien.kind == AlienKind::alien_bonus) {
    // A bonus ship gets no lock here. Instead the tip is spent: it pierces no tough ship again,
    // though its line goes on burning the others.
    hit = true;
    alien.sc_bonus_check();
  } else {
    alien.laser_hit.set(lock_steps);
  }
}

void o_laser_help::meet_barrier(o_barrier& barrier) {
  if (stop || !barrier.shown()) return;
  stop = true;
  speed = 0;
  // The tip has to be moved before the effects below, which are placed at its position.
  run_up_to(barrier);
  shake(f(3.2), 8);
  effects().above(Effect::firework, position, EffectSize::small, spark_red);
  create<o_explosion_shield>(position);
}

// It feels the barrier a whole length ahead, and the beam should be seen to end on it.
void o_laser_help::run_up_to(const o_barrier& barrier) {
  constexpr double stride = 4;
  // Tries points 4 apart from the tip forward and takes the first that the barrier covers. If none
  // is covered the tip stays where it is. The length is the limit of the search, so it may shrink
  // only afterwards.
  for (double ahead = 0; ahead <= scale.y; ahead += stride) {
    if (const Vec2 point = position + heading(direction, ahead); barrier.covers(point)) {
      position = point;
      break;
    }
  }
  scale.y = f(1);
}

void o_laser_help::draw(Painter& painter) const {
  const Vec2 from = laser->position;
  const double alpha = laser->opacity;
  const auto flicker = [&] { return f(painter.random().pick({4, 8})); };
  painter.line(from, position, {.width = flicker(), .colour = colours::red, .alpha = alpha});
  painter.shaded_line(from, position,
                      {.width = flicker(), .colour = colours::red, .alpha = alpha, .blend = glow_blend},
                      far_end_pink);
  painter.sprite(s_laser_glow, from,
                 {.scale = {f(1), distance(from, position) / s_laser_glow.height()},
                  .angle = direction_between(from, position) - 90,
                  .alpha = alpha,
                  .blend = glow_blend});
}

}  // namespace tessaryn
