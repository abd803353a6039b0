/*
 * Carries a ship from creation to its end. Each unpaused step advances step_count, lets the ship
 * wander, checks for hits, death and black holes, runs the kind's own behaviour unless a hole
 * pulls the ship, and shrinks it last. Damage only lowers life; the next check turns that into
 * die(), which starts the falling path, and the end of that path destroys the ship. Wandering,
 * blinking and smoke are timed by step_count, while alarms end the blink and release a held
 * course.
 */
#include "aliens/enemy.h"

#include "aliens/explosions.h"
#include "aliens/pilots.h"
#include "battle/base.h"
#include "battle/panels/first_sight.h"
#include "battle/projectile.h"
#include "boosters/black_hole.h"
#include "boosters/time_overlays.h"

namespace tessaryn {
namespace {

constexpr double hit_margin = 120;
constexpr Colour hurt_orange{255, 160, 64};
constexpr int blink_steps = 120;
constexpr int blink_interval = 7;
constexpr int zap_steps = 30;

// The part of the sky that ships keep to, in the wide rooms too.
constexpr Rect roaming_ground{100, 100, 1948, 1000};
constexpr int wander_interval = 48;
constexpr int edge_hold = 70;
constexpr int low_edge_hold = 100;
constexpr int bounce_hold = 30;
// A ship is lost below this line, and a falling one also this far beyond a side.
constexpr double lowest_y = 1536;
constexpr double side_margin = 50;

constexpr double fall_speed = 20;
constexpr double fall_spin = 10;
constexpr int smoke_interval = 5;
constexpr double swallowed_distance = 26;
constexpr double smallest_scale = 0.05;
constexpr double righting_rate = 5;

// A stricken ship is thrown aside and up before it drops, which gives a Medic time to reach it.
const Path p_fall_ccw_1({{0, 0}, {-130, -70}, {-290, -20}, {-390, 260}, {-420, 800}, {-430, 1900}});
const Path p_fall_ccw_2(
    {{0, 0}, {-150, -30}, {-240, 130}, {-130, 330}, {-260, 620}, {-200, 1100}, {-260, 1900}});
const Path p_fall_cw_1({{0, 0}, {130, -70}, {290, -20}, {390, 260}, {420, 800}, {430, 1900}});
const Path p_fall_cw_2({{0, 0}, {150, -30}, {240, 130}, {130, 330}, {260, 620}, {200, 1100}, {260, 1900}});

}  // namespace

// stats() looks the ship up by kind, so kind must stay declared before life in the class.
o_enemy::o_enemy(AlienKind which) : Hostile(alien_table[which].sprite), kind(which), life(stats().life) {}

bool o_enemy::can_be_hit() const {
  const double margin = f(hit_margin);
  return life > 0 && position.x > -margin && position.x < room_size().x + margin && position.y > -margin;
}

void o_enemy::sc_hit_enemy(int damage) {
  // Hits during a blink neither prolong it nor reset the beat. After the first, step_count runs up
  // from 0, so the tint changes at 7, 14 and so on until the alarm.
  if (!hit) {
    hit = true;
    if (kind == AlienKind::alien_basic) tint = hurt_orange;
    step_count = 0;
    blink_end.set(blink_steps);
  }
  life -= damage;

  const o_projectiles* shot = nearest<o_projectiles>(position);
  // A shot from the left tips the ship to the right. With no shot about, or one at the same x, a
  // coin decides.
  const bool from_left =
      shot && shot->position.x != position.x ? shot->position.x < position.x : random().coin();
  dead_tilt = from_left ? Tilt::right : Tilt::left;
  effects().above(Effect::rising_smoke, position, EffectSize::small, colours::grey);
}

void o_enemy::wipe_out() {
  life = 0;
  hit = true;
}

void o_enemy::take_shot() {
  sc_hit_enemy(1);
  if (life <= 0) dead_by_missile = true;
}

void o_enemy::take_lightning(bool) {
  life = 0;
  dead_by_missile = true;
  zap = true;
  sc_sound(sd_tesla_hit);
}

// It flies on at its full speed, even under Time Distortion.
void o_enemy::revive() {
  life = stats().life;
  dead = false;
  leave_path();
  speed = level().freeze ? 0 : full_speed();
  if (level().chaos) create<o_chaos>(position, *this);
}

o_base* o_enemy::probe_for_base(std::span<const double> places) const {
  for (double x : places) {
    // Each place offers just its nearest base, so the result can be null while a base elsewhere
    // still has life.
    if (o_base* base = nearest<o_base>(f(x, 0)); base->life != 0) return base;
  }
  return nullptr;
}

void o_enemy::sc_alien_init() {
  sc_enemy_init();
  if (stats().role == Role::fighter) ++level().enemy_count;
  introduce(game(), kind);
  // The second ship of a pair arrives when the first one's card has stopped the battle already.
  set_parked(paused());
}

void o_enemy::sc_enemy_init() {
  depth = depths::alien;
  scale = f(1);
  animation_speed = alien_animation_speed;
  restore_speed = full_speed();
  speed = level().slowed(restore_speed);
  if (level().slow_time) create<o_time_slow>(position, *this);
  if (level().chaos) create<o_chaos>(position, *this);
}

void o_enemy::on_step() {
  if (paused()) return;
  ++step_count;
  if (wanders()) sc_enemy_movement();
  sc_enemy_check();
  // The check may have scored and destroyed the ship in a closing hole; nothing below may run on
  // it then.
  if (destroyed()) return;
  if (!pulled) sc_alien_behavior();
  // die() has already run for a ship without life, so zap lasts through the fall and on_destroy
  // can count it. The 30 steps begin only if the ship is revived.
  if (zap && !dead && !zap_end.running()) zap_end.set(zap_steps);
  shrink();
}

// A ship that a black hole has begun to shrink does not outlast the hole.
void o_enemy::shrink() {
  sc_hole_scale();
  const bool hole = exists<o_black_hole>();
  if (!hole) pulled = false;
  if (hole ? at_most(scale.x, f(smallest_scale)) : shrunken()) score_and_destroy();
}

void o_enemy::sc_enemy_movement() {
  if (!dir_pass) return;
  if (every(wander_interval)) {
    world().reseed();
    direction = random().real(1, 360);
  }

  // At an edge it turns diagonally toward the middle.
  const bool left = position.x <= room_centre().x;
  const bool upper = position.y <= room_centre().y;
  // Directions turn counterclockwise from 0 at the right, while y grows downward: 315 is down and
  // right, 135 is up and left.
  const double down = left ? 315 : 225;
  const double up = left ? 45 : 135;
  if (position.y >= f(roaming_ground.bottom)) {
    hold_course(up, edge_hold);
  } else if (position.y <= f(roaming_ground.top)) {
    hold_course(down, edge_hold);
  } else if (left ? position.x <= f(roaming_ground.left) : position.x >= f(roaming_ground.right)) {
    hold_course(upper ? down : up, upper ? edge_hold : low_edge_hold);
  }
}

void o_enemy::hold_course(double new_direction, int steps) {
  direction = new_direction;
  // Until the alarm rings, sc_enemy_movement returns at once, so the ship gets clear of the edge
  // before it can choose another course.
  dir_pass = false;
  course_end.set(steps);
}

void o_enemy::sc_enemy_check() {
  if (hit) blink();
  if (life <= 0 && !dead) die();
  // A ship that dies takes its first step of falling at once. The return keeps it from being
  // pulled, shooting or righting itself.
  if (dead) return fall();

  if (const o_black_hole* hole = hole_within(*this, hole_grip)) {
    pulled = true;
    if (hole->closing && hole_within(*this, swallowed_distance)) return score_and_destroy();
  } else {
    sc_enemy_try_shoot();
  }
  if (sucked) {
    tumble();
  } else if (angle != 0) {
    // A revived ship rolls on until it is upright.
    angle = approach(angle - 360 * std::ceil(angle / 360), 0, righting_rate);
  }
}

void o_enemy::die() {
  o_level& battle = level();
  // This kill is not counted yet, hence the 1: with a quota of 10 and 9 kills, this is the tenth.
  // It must be noted before sc_enemy_points, which compares latest_kill with this ship to leave
  // the booster.
  if (battle.kill_count + 1 >= battle.quota() && !battle.latest_kill && !battle.latest_kill.lost()) {
    battle.latest_kill = this;
  }
  dead = true;
  is_target = nullptr;
  effects().above(Effect::rising_smoke, position, EffectSize::medium, colours::grey);
  const Path* path = dead_tilt == Tilt::left ? random().pick({&p_fall_ccw_1, &p_fall_ccw_2})
                                             : random().pick({&p_fall_cw_1, &p_fall_cw_2});
  follow(*path, {.speed = fall_speed, .scale = f(1)});

  // Revival does not clear scored, so a ship shot down a second time falls without points or a
  // drop.
  if (scored) return;
  sc_enemy_points();
  // Asked after the points, which may have raised the kill count: the kill that meets the quota
  // gets no ordinary drop on top of its booster.
  if (!battle.quota_met()) sc_drop();
}

void o_enemy::fall() {
  angle += dead_tilt == Tilt::left ? f(fall_spin) : -f(fall_spin);
  if (every(smoke_interval))
    create<o_smoke>(position + f(Vec2{random().real(-55, 55), random().real(-15, 15)}));
}

void o_enemy::blink() {
  if (every(blink_interval)) tint = tint == colours::white ? hurt_orange : colours::white;
}

void o_enemy::stop_blinking() {
  if (life == 0) return;
  hit = false;
  tint = colours::white;
}

void o_enemy::on_path_end() {
  if (dead) return destroy();
  if (sucked) sc_enemy_points();
  Flyer::on_path_end();
}

void o_enemy::on_outside_room() {
  if (exists<OpenSky>()) return;
  if (position.x < 0) hold_course(0, bounce_hold);
  if (position.x > room_size().x) hold_course(180, bounce_hold);
  // Living ships are turned back at the sides, so only a falling one is lost there.
  const bool far_aside = position.x < -f(side_margin) || position.x > room_size().x + f(side_margin);
  if (position.y > f(lowest_y) || (dead && far_aside)) destroy();
}

void o_enemy::on_enter_form() {
  frame = 0;
  animation_speed = alien_animation_speed;
}

void o_enemy::draw_ship(Painter& painter) const {
  draw_self(painter);
  if (!dead && !level().freeze) draw_eyelids(painter, *this, kind, step_count);
}

void o_enemy::draw_smoke(Painter& painter, Vec2 offset, double size, double turned) const {
  painter.sprite(s_smokeup, position + f(offset),
                 {.frame = level().smoke_index, .scale = f(size), .angle = turned});
}

}  // namespace tessaryn
