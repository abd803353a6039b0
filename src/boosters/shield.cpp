/*
 * Puts a shield on a base or a robot and runs it to its end. Two alarms in a row time the halves:
 * the first starts the blinking and the second sets expired, which a departing robot may also set
 * early. From then on on_step shrinks the bubble until it destroys itself.
 */
#include "boosters/shield.h"

#include <utility>

#include "assets/sprites/boosters.h"
#include "battle/base.h"
#include "boosters/booster_effects.h"
#include "boosters/booster_text.h"
#include "boosters/robot.h"

namespace tessaryn {
namespace {

constexpr Colour ring_colour{105, 228, 223};
constexpr double base_shield_scale = 1.3;
constexpr double robot_shield_scale = 0.8;
constexpr Vec2 robot_offset{-10, 0};
constexpr double same_place = 6;
constexpr double meeting_distance = 0.2;

constexpr double pulse_rate = 0.03;
constexpr int first_rise_steps = 10;
constexpr int fall_steps = 20;
constexpr int rise_steps = 19;
constexpr double flash_fade_rate = 0.1;
constexpr double shrink_rate = 0.06;

void sc_shield_create(const BattleObject& holder, o_robot_walk* robot) {
  holder.create<o_shield>(holder.position + (robot ? holder.f(robot_offset) : Vec2{}), robot);
}

// A new shield takes the place of a base's old one.
void sc_shield_effect(const BattleObject& holder, o_robot_walk* robot) {
  o_shield* other = holder.nearest<o_shield>(holder.position);
  // The nearest shield may belong to another base, so it is removed only if it lies within f(6) of
  // this holder.
  if (other && distance(other->position, holder.position) <= holder.f(same_place)) other->destroy();
  sc_shield_create(holder, robot);
  holder.effects().above(Effect::ring, holder.position, other ? EffectSize::medium : EffectSize::large,
                         ring_colour);
  sc_booster_text(holder, BoosterType::booster_shield);
}

o_robot_walk* sc_shield_robot(const o_base& base, Vec2 point) {
  o_robot_walk* robot = base.nearest<o_robot_walk>(point);
  // A tie goes to the robot: at 60 from both it gets the shield, at 61 from it and 60 from the
  // base it does not.
  return robot && distance(point, robot->position) <= distance(point, base.position) ? robot : nullptr;
}

}  // namespace

void sc_booster_shield(const o_base& base, Vec2 point) {
  if (o_robot_walk* robot = sc_shield_robot(base, point)) sc_shield_effect(*robot, robot);
  else sc_shield_effect(base, nullptr);
}

// Contact is measured between boxes and tells only that some shield is met; the one returned is
// then chosen by position. A shield that is already shrinking still counts.
o_shield* shield_met(const BattleObject& missile) {
  const bool met = missile.first<o_shield>(
      [&](const o_shield& shield) { return missile.box_distance(shield) <= missile.f(meeting_distance); });
  return met ? missile.nearest<o_shield>(missile.position) : nullptr;
}

// on_robot is kept apart from the handle because the robot may be gone while its shield still
// shrinks, and the closing ring depends on it.
o_shield::o_shield(o_robot_walk* wearer) : BattleObject(&s_plasma_shield), robot(wearer), on_robot(wearer) {}

void o_shield::on_create() {
  depth = on_robot ? depths::robot - 0.5 : depths::shield;
  scale = f(on_robot ? robot_shield_scale : base_shield_scale);
  animation_speed = 0.5;
  // The first rise is about half a swing, so the opacity then moves to both sides of its starting
  // value.
  pulse_turn.set(first_rise_steps);
  half_time.set(effect_steps(*this, BoosterType::booster_shield) / 2.0);
  sc_sound(sd_shield_up);
}

void o_shield::turn_pulse() {
  fade = -fade;
  // fade has just been turned, so this picks the length of the swing that now begins.
  pulse_turn.set(fade < 0 ? fall_steps : rise_steps);
}

void o_shield::begin_second_half() {
  blink.start();
  // Set only now, so the two halves add up to the full time: 600 steps would run as 300 and 300.
  expiry.set(effect_steps(*this, BoosterType::booster_shield) / 2.0);
}

void o_shield::on_step() {
  if (paused()) return;
  // A flash set to 1 is gone after about 10 steps.
  alpha = approach(alpha, 0, flash_fade_rate);
  blink.step(opacity);
  if (expired) shrink();
  else opacity += fade * pulse_rate;
}

// All have moved: a robot that is still walking takes its shield along.
void o_shield::on_overlaps() {
  // Once expired, the bubble stays where it is and shrinks there while the robot walks on.
  if (robot && !expired) position = robot->position + f(robot_offset);
}

void o_shield::shrink() {
  sc_shield_destroy();
  // Takes about 22 steps from a base's 1.3 and about 14 from a robot's 0.8.
  scale -= f(shrink_rate);
  if (above(scale.x, 0)) return;
  effects().above(Effect::ring, position, EffectSize::medium, ring_colour);
  effects().above(Effect::ring, position, on_robot ? EffectSize::small : EffectSize::large, ring_colour);
  destroy();
}

void o_shield::sc_shield_destroy() {
  // shrink() comes here in each of its steps; the exchange lets the sound play only in the first.
  if (!std::exchange(destroy_shield, true)) sc_sound(sd_booster_land);
}

void o_shield::draw(Painter& painter) const {
  draw_self(painter);
  painter.sprite(s_shield_static, position, {.scale = scale, .alpha = alpha, .blend = Blend::add});
}

}  // namespace tessaryn
