/*
 * Every step weighs the pointer's movement and the device's tilt into two results, `state` and the
 * `tablet` flag. The pointer is judged first, then tilt and suspended input, then held keys and
 * steadiness, so a later check overrides an earlier one in the same step. A held key or a steady
 * stand clears `tablet` but leaves `state` as it was.
 */
#include "shell/dormant/convertible.h"

namespace tessaryn {
namespace {

constexpr int hovering_steps = 5;
constexpr double jolt = 0.04;
constexpr double lying_flat = -0.92;
constexpr double standing_up = -0.7;
constexpr double steady_within = 0.01;
constexpr int steady_steps = 30;

bool alike(const Tilt& a, const Tilt& b) {
  return at_most(std::max({std::abs(a.x - b.x), std::abs(a.y - b.y), std::abs(a.z - b.z)}), steady_within);
}

}  // namespace

void Convertible::sc_ultrabook_state() {
  watch_pointer();

  const Tilt tilt = world().ports.device.tilt();
  // Without an earlier reading the tilt is compared with itself, so the first step is no jolt.
  const bool jolted = at_least(std::abs(tilt.x - prev_laptop_x.value_or(tilt.x)), jolt);
  prev_laptop_x = tilt.x;
  if (jolted || input().suspended() || at_most(tilt.z, lying_flat)) take_for(State::tablet);

  if (input().any_key_held()) tablet = false;
  watch_steadiness(tilt);
}

// Only a mouse hovers, and only a finger presses somewhere else than where the pointer just was.
void Convertible::watch_pointer() {
  const Vec2 place = pointer_place();
  const bool moved = above(distance(place, previous_place.value_or(place)), 0);
  previous_place = place;

  // One step at rest or with the pointer held starts the count again; the sixth moving step in a
  // row passes the limit of five.
  hold = moved && !input().pointer().held ? hold + 1 : 0;
  if (hold > hovering_steps) take_for(State::mouse);
  if (moved && input().pointer().pressed) take_for(State::tablet);
}

// What stands upright and quite still is on a desk.
void Convertible::watch_steadiness(const Tilt& tilt) {
  // The comparison is with the start of the test, not with the step before, so a slow drift
  // restarts it too.
  if (step_count == 0 || !alike(tilt, test_start)) {
    test_start = tilt;
    step_count = 0;
  }
  if (++step_count < steady_steps) return;
  step_count = 0;
  // A steady tilt of -0.8 is neither flat nor upright and changes nothing.
  if (above(tilt.z, standing_up)) tablet = false;
}

void Convertible::take_for(State guess) {
  state = guess;
  tablet = guess == State::tablet;
}

void Convertible::calibrate() {
  if (game().screen() == Screen::logo && layout().full_resolution()) previous_place = pointer_place();
  ready = true;
}

}  // namespace tessaryn
