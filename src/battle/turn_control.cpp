/*
 * Decides whether a press counts as a shot and, if so, passes the turn on and removes the signals.
 * Weapons ask the same pointer_calls_shot(), so firing and passing the turn follow one rule.
 */
#include "battle/turn_control.h"

#include "battle/base_fittings.h"
#include "battle/level.h"
#include "battle/pause.h"
#include "boosters/pick_up.h"

namespace tessaryn {
namespace {

constexpr double fire_line = 1200;
constexpr double control_margin = 32;

}  // namespace

bool o_turn_control::pointer_in_sky() const { return below(input().pointer().position.y, f(fire_line)); }

bool o_turn_control::pointer_calls_shot() const {
  const Vec2 pointer = input().pointer().position;
  const o_powerup_parent* pick_up = nearest<o_powerup_parent>(pointer);
  // Only the nearest pick-up is tested, and one already sucked in does not block the shot.
  if (pick_up && !pick_up->sucked && pick_up->box_distance(pointer) <= f(control_margin)) return false;
  return !paused() && pointer_in_sky() && first<o_pause>()->box_distance(pointer) > f(control_margin);
}

void o_turn_control::on_press_anywhere() {
  if (pointer_calls_shot()) sc_click_turn();
}

void o_turn_control::sc_click_turn() {
  level().sc_add_turn();
  destroy_all<o_signal>();
}

}  // namespace tessaryn
