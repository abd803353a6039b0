/*
 * A graze starts a countdown, the countdown puts the ship into its repair form, and the end of
 * that form's animation restores its life.
 */
#include "aliens/mechanic.h"

namespace tessaryn {
namespace {
constexpr int steps_left_alone = 300;
}

void o_alien_repair::grazed() {
  if (!in_form() && life > 0 && !sucked) repair_start.set(steps_left_alone);
}

void o_alien_repair::begin_repair() {
  if (!dead && !in_form() && !level().freeze) change_into(o_alien_repair_transition);
}

void o_alien_repair::on_step() {
  level().freeze ? repair_start.hold(held_by_freeze) : repair_start.release(held_by_freeze);
  // Outside the repair form the picture follows life from step to step; inside it the form's own
  // sprite must be left alone.
  if (!in_form()) sc_repair_check();
  o_enemy::on_step();
}

void o_alien_repair::on_animation_end() {
  if (!in_form() || paused()) return;
  change_back();
  // One that was shot down at its work stays down.
  if (life > 0) life = stats().life;
  sc_repair_check();
}

void o_alien_repair::draw(Painter& painter) const {
  draw_ship(painter);
  if (life != 1 || sucked || in_form()) return;
  draw_smoke(painter, {-122, 76}, 1);
  draw_smoke(painter, {6, 26}, 0.8);
}

}  // namespace tessaryn
