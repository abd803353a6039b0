/*
 * Readies a booster at the start, gives it two jets, presses it without a pointer and counts open
 * black holes. The jets are objects of their own that follow their booster through a handle, and
 * go when it is gone, pulled or dragged, or when its near_booster is gone.
 */
#include "boosters/dormant/booster_routines.h"

#include "assets/sprites/boosters.h"
#include "boosters/booster_hand.h"
#include "boosters/booster_place.h"
#include "boosters/drop_bans.h"

namespace tessaryn {

// For a booster that has its type already, and a slot of that type to join.
void o_booster::sc_set_start_booster() {
  availability.set(unavailable_steps);
  sc_increase_ban();
  sc_booster_scale();
  sc_booster_find_stack();
}

o_booster_effect::o_booster_effect(o_booster& booster, double toward)
    : BattleObject(&s_booster_effect), pos(booster), side(toward) {}

void o_booster_effect::on_create() {
  depth = pos->depth + 1;
  // Needed before sc_move_fuel, which multiplies the offset by it: at a scale of 0.5 a jet sits 46
  // to its side and 52 down.
  scale = pos->scale;
  sc_move_fuel();
}

void o_booster_effect::on_step() {
  if (!pos || !pos->near_booster || pos->pulled || pos->dragged()) return destroy();
  sc_move_fuel();
  if (distance(pos->position, pos->near_booster->position) <= f(10)) opacity = approach(opacity, 0, 0.05);
}

void o_booster_effect::sc_move_fuel() { position = pos->position + Vec2{92 * side, 104} * scale.x; }

void sc_booster_fuel(o_booster& booster) {
  for (double side : {-1, 1}) booster.create<o_booster_effect>(booster.position, booster, side);
}

void sc_booster_keypress(o_booster& booster) {
  BoosterHand& hand = *booster.first<BoosterHand>();
  // Read before the selection ends, or pressing the selected type would select it again.
  const bool was_selected = hand.booster_activate() == booster.booster_type;
  hand.sc_booster_deactivate();
  if (!was_selected && booster.available && !booster.sucked && !booster.paused()) hand.tap(booster);
}

int sc_black_hole_check(const World& world) { return in_use(world, BoosterType::booster_black_hole); }

}  // namespace tessaryn
