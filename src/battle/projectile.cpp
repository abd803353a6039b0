/*
 * Moves a shot through its step and settles what it touches. The step counts, marks a black hole's
 * pull, runs the kind's behaviour and then shrinks the shot. The pulled and sucked flags link this
 * to the overlaps: a caught shot no longer harms a ship.
 */
#include "battle/projectile.h"

#include "aliens/explosions.h"
#include "aliens/vanguard.h"
#include "boosters/black_hole.h"

namespace tessaryn {

void o_projectiles::launch(double toward, double at_speed) {
  direction = toward;
  restore_speed = speed = at_speed;
  face_direction();
}

bool o_projectiles::strike(o_enemy& alien) {
  if (!alien.can_be_hit()) return false;
  alien.take_shot();
  alien.sc_bonus_check();
  return true;
}

void o_projectiles::explode() {
  destroy();
  create<o_explosion>(position);
}

void o_projectiles::obey_black_hole() {
  const o_black_hole* hole = covering<o_black_hole>(position);
  // A closing hole lets go of a shot that it has not sucked in, which then points along its flight
  // again.
  if (!hole || (hole->closing && !sucked)) face_direction();
  if (hole && hole->swallows(position)) destroy();
}

void o_projectiles::on_create() {
  depth = depths::shot;
  scale = f(1);
  sc_projectile_init();
}

void o_projectiles::on_step() {
  if (paused()) return;
  ++step_count;
  // Once set, the pull lasts until no black hole is left, even if the shot gets out of reach.
  if (has_weight() && hole_within(*this, hole_reach)) pulled = true;
  sc_projectile_behavior();
  if (!exists<o_black_hole>()) pulled = false;
  if (!has_weight()) return;

  if (tumbles()) tumble();
  sc_hole_scale();
  if (shrunk_away()) destroy();
}

void o_projectiles::on_overlaps() {
  // The barrier comes first, so that a shot which it stops never reaches the ship within.
  for_each_touching<o_barrier>([&](o_barrier& barrier) {
    if (pulled || !barrier.stands()) return;
    barrier.flash();
    meet_barrier(barrier);
  });
  for_each_touching<o_enemy>([&](o_enemy& alien) {
    alien.grazed();
    if (!pulled && !sucked && !alien.pulled) sc_projectile_damage(alien);
  });
}

}  // namespace tessaryn
