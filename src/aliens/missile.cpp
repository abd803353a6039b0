/*
 * Flies missiles from launch to explosion. At launch a missile picks a living base and a
 * direction, unless there is chaos; after that, each unpaused step tests for the things that can
 * end its flight: shots, laser beams, shields and, in chaos, other ships. A black hole takes over
 * once it has a grip, and the missile then shrinks and tumbles instead. Contact with a base is
 * handled apart from this, through on_overlaps and reach_base.
 */
#include "aliens/missile.h"

#include "aliens/explosions.h"
#include "battle/base.h"
#include "battle/laser.h"
#include "boosters/black_hole.h"
#include "boosters/robot.h"
#include "boosters/shield.h"

namespace tessaryn {
namespace {

constexpr double missile_speed = 14;
constexpr double wide_room_speed_up = 1.2;
constexpr double hunting_speed = 10;
constexpr double meeting_distance = 3;
constexpr int damage = 10;

struct WarheadLook {
  const Sprite* sprite;
  void (*explode)(const Instance& missile);
};

// One instance for each explosion type gives them all the same signature, so the table below can
// hold them as plain function pointers.
template <class Explosion>
void burst(const Instance& missile) {
  missile.create<Explosion>(missile.position);
}

// Looked up by Warhead, so the rows have to stand in the order of that enum.
constexpr EnumArray<Warhead, WarheadLook, total_warheads> warheads{{
    {&s_alien_missile, burst<o_explosion>},
    {&s_banshee_missile, burst<o_explosion_banshee>},
    {&s_mage_missile, burst<o_explosion_mage>},
    {&s_shield_missile, burst<o_explosion_shield>},
    {&s_mothership_missile, burst<o_explosion_mothership>},
}};

}  // namespace

void o_hostile_projectiles::explode() {
  sc_missile_explosion();
  destroy();
}

o_projectiles* o_hostile_projectiles::shot_met() const {
  // Only the nearest shot is considered. If it is of a kind that does not down missiles, the
  // answer is null, whatever flies behind it.
  o_projectiles* shot = nearest<o_projectiles>(position);
  return shot && shot->downs_missiles() && box_distance(shot->position) <= f(meeting_distance) ? shot
                                                                                               : nullptr;
}

bool o_hostile_projectiles::in_laser_beam() const {
  return first<o_laser_help>([&](const o_laser_help& tip) { return tip.beam_crosses(*this); });
}

void o_hostile_projectiles::on_create() {
  depth = depths::shot;
  scale = f(1);
  if (!level().chaos) sc_enemy_missile_target();
  // The full speed is kept apart from the slowed one, so that the flight can return to it when the
  // slowing ends.
  restore_speed = full_speed();
  speed = level().slowed(restore_speed);
}

// A base by lot, or the next living one after it. With none left the missile flies off to the right.
void o_hostile_projectiles::sc_enemy_missile_target() {
  const int bases = count<o_base>();
  const int drawn = random().integer(0, bases - 1);
  for (int tried = 0; tried < bases; ++tried) {
    // The remainder wraps the search round: with four bases and a draw of 2, it tries 2, 3, 0 and
    // 1.
    const o_base& base = *nth<o_base>((drawn + tried) % bases);
    if (base.life <= 0) continue;
    direction = direction_to(base.robot ? base.robot->position : base.position);
    face_direction();
    return;
  }
}

void o_hostile_projectiles::on_overlaps() {
  for_each_touching<o_base>([&](o_base& base) { reach_base(base); });
}

void o_alien_basic_missile::hunt(o_enemy& victim) {
  target = victim;
  head_for(victim.position, hunting_speed);
  face_direction();
}

double o_alien_basic_missile::full_speed() const {
  // In a wide room 14 becomes 16.8, before any slowing.
  return f(missile_speed) * (layout().wide() ? wide_room_speed_up : 1);
}

void o_alien_basic_missile::sc_missile_explosion() const { warheads[arms.warhead].explode(*this); }

void o_alien_basic_missile::on_create() {
  o_hostile_projectiles::on_create();
  sc_missile_sprite();
}

void o_alien_basic_missile::sc_missile_sprite() {
  sprite = warheads[arms.warhead].sprite;
  if (arms.launch_sound) sc_sound(*arms.launch_sound);
}

void o_alien_basic_missile::on_step() {
  // Stands before the pause test, so the flame goes on flickering while the missile is held.
  flame.flicker(level().slowed(0.5));
  if (paused()) return;
  flame.burn(*this);
  if (!pulled) {
    fly();
  } else {
    sc_hole_scale();
    if (shrunk_away()) return destroy();
  }

  const o_black_hole* hole = covering<o_black_hole>(position);
  if (!hole) face_direction();
  else if (hole->swallows(position)) return destroy();
  if (pulled) tumble();
}

void o_alien_basic_missile::fly() {
  // Once this is true, on_step no longer calls fly(), so from the next step on shots, beams and
  // shields are not tested for a missile in the hole's grip.
  pulled = hole_within(*this, hole_grip);
  if (o_projectiles* shot = shot_met()) {
    shot->spend_on_missile();
    return explode();
  }
  if (in_laser_beam()) return explode();
  if (o_shield* shield = shield_met(*this)) {
    shield->flash();
    return explode();
  }
  if (level().chaos) run_amok();
}

// It follows its victim; without one, it hits the first ship in its way.
void o_alien_basic_missile::run_amok() {
  if (target && target->dead) target = nullptr;
  if (target) direction = direction_to(target->position);

  // This only establishes that some ship is close enough. It also guarantees that nearest() below
  // has a ship to return, so the result can be dereferenced.
  if (!first<o_enemy>([&](const o_enemy& alien) { return box_distance(alien) <= f(meeting_distance); }))
    return;
  o_enemy& alien = *nearest<o_enemy>(position);
  // With a victim, any other ship that is nearest is let off; without one, only the shooter is.
  if (target ? !target.is(alien) : excluded.is(alien)) return;
  alien.sc_hit_enemy(1);
  alien.sc_bonus_check();
  explode();
}

void o_alien_basic_missile::reach_base(o_base& base) {
  // A dead base takes no damage and the screen does not shake, but the missile still bursts on it.
  if (base.life > 0) {
    base.sc_base_hit(damage);
    shake(f(3), 20);
  }
  explode();
}

void o_alien_basic_missile::draw(Painter& painter) const {
  if (!level().freeze) flame.draw(painter, *this);
  draw_self(painter);
}

}  // namespace tessaryn
