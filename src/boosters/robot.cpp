/*
 * Sends a robot to a destroyed base and takes it through coming, repairing and leaving. on_step
 * handles missiles and the exit from the room, while on_overlaps starts the repair and drives it.
 * The base's robot handle is set when the robot is created and cleared when it finishes or is
 * blown up before leaving, so other robots bound for that base can see that the job is over.
 */
#include "boosters/robot.h"

#include "aliens/explosions.h"
#include "aliens/missile.h"
#include "assets/sprites/boosters.h"
#include "battle/base.h"
#include "battle/weapon.h"
#include "boosters/booster_effects.h"
#include "boosters/booster_strengths.h"
#include "boosters/booster_text.h"
#include "boosters/cooldown.h"
#include "boosters/shield.h"

namespace tessaryn {
namespace {

constexpr double ground_y = 1416;
constexpr double offstage = 72;
constexpr double walking_speed = 8;
constexpr int stay_steps = 600;
constexpr double hit_distance = 10;
constexpr Vec2 marker_offset{8, -124};

// He comes the long way to an outer base, and from either side to the middle one.
void sc_create_robot(o_base& base, bool flip) {
  const Place place = base.weapon().pos;
  // For the left base he starts beyond the right edge, for the right base beyond the left one;
  // flip matters only for the middle. on_create reads his walking direction from the sign of this
  // x.
  const bool from_right = place == Place::left || (place == Place::middle && flip);
  const double x = from_right ? base.room_size().x + base.f(offstage) : -base.f(offstage);
  base.create<o_robot_walk>({x, base.f(ground_y)}, base);
}

void sc_robot_effect(o_base& base) {
  // A base that still stands gets no robot, though the booster's text appears all the same.
  if (base.dead) sc_create_robot(base, base.random().coin());
}

}  // namespace

void sc_booster_robot(o_base& base) {
  sc_robot_effect(base);
  sc_booster_text(base, BoosterType::booster_robot);
}

o_robot_walk::o_robot_walk(o_base& wreck) : BattleObject(&s_robot_walk), target_base(wreck) {}

void o_robot_walk::on_create() {
  const bool rightward = position.x < 0;
  depth = depths::robot;
  scale = {f(rightward ? 1 : -1), f(1)};
  animation_speed = 0.5;
  direction = rightward ? 0 : 180;
  speed = f(walking_speed);
  sc_set_repair();
}

void o_robot_walk::sc_set_repair() { target_base->robot = this; }

void o_robot_walk::on_step() {
  image_activate += 0.4;
  o_hostile_projectiles* missile = nearest<o_hostile_projectiles>(position);
  if (missile && box_distance(*missile) <= f(hit_distance)) {
    missile->explode();
    blow_up();
  } else if (phase == Phase::leaving && !inside_room(-f(offstage))) {
    // Asked only while leaving, because a coming robot starts outside the room too.
    go();
  }
}

void o_robot_walk::on_overlaps() {
  if (paused() || phase == Phase::leaving || !touches(*target_base)) return;
  // Another robot has finished here.
  if (!target_base->robot) return leave(f(walking_speed));
  if (repairing()) return work();
  phase = Phase::repairing;
  speed = 0;
  // Ends the work after 600 steps even if the base is not yet whole.
  stay_end.set(stay_steps);
}

void o_robot_walk::work() {
  o_base& base = *target_base;
  if (base.life_plus == 0) base.stop_blinking();
  if (++step_count % robot_work_interval != 0) return;
  // life_plus counts as well, so repair already granted is not granted twice.
  if (base.life + base.life_plus >= full_life) return finish();

  // Fractions are carried over: a strength of 2.5 gives 2 points, then 3. The tolerance lets a sum
  // that rounding left just under a whole number count as that number.
  owed += std::clamp<double>(strength(*this, BoosterType::booster_robot), 0, full_life);
  const int points = static_cast<int>(owed + tolerance);
  owed -= points;
  base.sc_repair_effect(points);
  audio().keep_playing(sd_robot_loop);
}

void o_robot_walk::finish() {
  target_base->robot = nullptr;
  leave(f(walking_speed) / 2);
}

void o_robot_walk::leave(double at_speed) {
  phase = Phase::leaving;
  speed = at_speed;
  // Otherwise a robot that finished early would have finish() called on it again.
  stay_end.stop();
  drop_shield();
}

void o_robot_walk::drop_shield() const {
  for (o_shield& shield : all<o_shield>()) {
    // The shield is only marked, so that it can shrink away by itself, whereas the badge goes at
    // once.
    if (shield.robot.is(*this)) shield.expired = true;
  }
  for (o_cooldown& badge : all<o_cooldown>()) {
    if (badge.base.is(*this)) badge.destroy();
  }
}

void o_robot_walk::blow_up() {
  create<o_explosion>(position).depth = depth;
  // A leaving robot has already given up the base, and the handle may by now name another one.
  if (phase != Phase::leaving) target_base->robot = nullptr;
  go();
}

void o_robot_walk::go() {
  // Needed for a robot blown up before leave() was called, and for a shield put on him while he
  // was leaving.
  drop_shield();
  destroy();
}

// After a pause he is in a hurry, also on his way home.
void o_robot_walk::restore() {
  held.motion = false;
  // A repairing robot must keep its speed of 0, or it would walk off its work.
  if (!repairing()) speed = f(walking_speed);
}

void o_robot_walk::draw(Painter& painter) const {
  if (repairing()) sc_robot_draw(painter);
  else draw_self(painter);
}

void o_robot_walk::sc_robot_draw(Painter& painter) const {
  painter.sprite(s_robot_repair, position, look());
  painter.sprite(s_protect, position + f(marker_offset), {.frame = image_activate, .scale = f(0.75)});
}

}  // namespace tessaryn
