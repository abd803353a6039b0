/*
 * Gives a base a mount with a gun and runs both while the booster lasts. The mount owns the gun:
 * it creates it, passes on its opacity and tint each step, and destroys it when it goes itself.
 * The gun alternates between watching, which rearms it, and engaging one missile, at which it
 * fires once.
 */
#include "boosters/turret.h"

#include <utility>

#include "aliens/missile.h"
#include "assets/sprites/boosters.h"
#include "battle/base.h"
#include "battle/bullets.h"
#include "boosters/booster_effects.h"
#include "boosters/booster_text.h"

namespace tessaryn {
namespace {

constexpr Vec2 mount_offset{147, -71};
constexpr double turn_rate = 3;
constexpr double watch_distance = 600;
// A missile in here, around the turret, draws its fire.
constexpr Vec2 guarded_corner{-480, -340};
// With the corner above, this spans x from -480 to 350 and y from -340 to 340 about the turret,
// before scaling.
constexpr Vec2 guarded_size{830, 680};
constexpr double barrel_length = 58;
constexpr double bullet_speed = 32;
constexpr double wide_room_speed_up = 1.2;

// A base has room for one mount.
void sc_turret_effect(const o_base& base) {
  for (o_base_extension& mount : base.all<o_base_extension>()) {
    // Using the booster again replaces the mount, so the time starts afresh instead of adding up.
    if (mount.base.is(base)) mount.destroy();
  }
  base.create<o_base_extension>(base.position + base.f(mount_offset), base);
}

}  // namespace

void sc_turret(const o_base& base) {
  sc_turret_effect(base);
  sc_booster_text(base, BoosterType::booster_turret);
}

o_base_extension::o_base_extension(const o_base& host) : BattleObject(&s_base_extension), base(host) {}

void o_base_extension::on_create() {
  depth = depths::base_fitting;
  scale = f(1);
  turret = create<o_base_turret>(position);
  // An effect of 600 steps would be 300 until the blinking starts and 300 more until expiry, which
  // is set only then.
  half_time.set(effect_steps(*this, BoosterType::booster_turret) / 2.0);
  sc_sound(sd_equip);
}

void o_base_extension::begin_second_half() {
  blink.start();
  expiry.set(effect_steps(*this, BoosterType::booster_turret) / 2.0);
}

void o_base_extension::on_step() {
  blink.step(opacity);
  turret->opacity = opacity;
  turret->tint = tint = base->tint;
}

void o_base_extension::on_destroy() { turret->destroy(); }

o_base_turret::o_base_turret() : BattleObject(&s_base_turret) {}

void o_base_turret::on_create() {
  depth = depths::base_fitting + 0.5;
  scale = f(1);
}

void o_base_turret::on_step() {
  if (paused()) return;
  if (!target) keep_watch();
  if (target) engage();
}

void o_base_turret::keep_watch() {
  // Rearming happens only here, without a target, so a missile being engaged can't draw a second
  // bullet.
  can_shoot = true;
  turn_toward(90);
  o_hostile_projectiles* missile = nearest<o_hostile_projectiles>(position);
  if (!missile) return;
  if (box_distance(*missile) <= f(watch_distance)) turn_toward(direction_to(missile->position));

  const Rect guarded = Rect::at(position + f(guarded_corner), f(guarded_size));
  const bool threatened = first<o_hostile_projectiles>([&](auto& any) { return any.touches(guarded); });
  if (threatened && !missile->pulled) target = missile;
}

void o_base_turret::engage() {
  turn_toward(direction_to(target->position));
  if (std::exchange(can_shoot, false)) sc_turret_fire();
  if (target->pulled) target = nullptr;
}

// The sine turns the gun the shorter way and slows it near its aim: 3 degrees a step when 90 off,
// 1.5 when 30 off.
void o_base_turret::turn_toward(double toward) { angle += turn_rate * sin_degrees(toward - 90 - angle); }

void o_base_turret::sc_turret_fire() {
  const double toward = direction_to(target->position);
  // Turning is gradual, so the barrel snaps onto the line of fire to match the bullet leaving its
  // tip.
  angle = toward - 90;
  create<o_bullet_turret>(position + heading(toward, f(barrel_length)), *target)
      .launch(toward, f(bullet_speed) * (layout().wide() ? wide_room_speed_up : 1));
  sc_sound(sd_bullet);
}

}  // namespace tessaryn
