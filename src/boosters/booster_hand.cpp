/*
 * Turns the pointer into the use of boosters, by tap or by drag. In each step that is not paused a
 * held pointer first catches a booster and then, on leaving it, drags it; touches released over a
 * booster go to tap. A booster that passes sc_booster_drag_check is only selected by a tap and
 * waits for on_press_anywhere to place or deselect it, while the others take effect at once. A
 * drag ends in on_release_anywhere, which uses the booster if can_drop allows and then lets go.
 * While one is selected no press is tracked.
 */
#include "boosters/booster_hand.h"

#include "assets/sprites/boosters.h"
#include "battle/base.h"
#include "battle/homing.h"
#include "boosters/booster_effects.h"
#include "boosters/robot.h"
#include "shell/panel.h"

namespace tessaryn {
namespace {

using enum BoosterType;

constexpr double press_radius = 32;
constexpr int release_steps = 2;
constexpr int steps_between_taps = 10;
constexpr Vec2 carry_offset{0, 2};

// How near a press with a selected booster must be, and how near a dropped booster.
constexpr double base_press_reach = 120;
constexpr double robot_press_reach = 20;
constexpr double base_drop_reach = 2;
constexpr double wreck_drop_reach = 20;
constexpr double robot_drop_reach = 18;

// The Repair Robot is for a wreck, and everything else for a base that stands.
bool takes(const o_base& base, BoosterType type, bool wrecked) {
  if (type == booster_robot) return wrecked;
  // A repair at full life would be wasted, so such a base is refused, though it still takes a
  // shield.
  return !wrecked && (type != booster_repair || base.life < full_life);
}

// A height above the base's position, before f scales it: with a sprite origin at 150 the marker
// sits 190 up, or 90 for an o_homing weapon.
double marker_height(const o_base& base) {
  if (base.life == 0) return 200;
  const o_weapons& weapon = base.weapon();
  return weapon.sprite->origin().y + (weapon.is<o_homing>() ? -60 : 40);
}

}  // namespace

std::optional<BoosterType> BoosterHand::booster_activate() const {
  return active_booster ? std::optional(active_booster->booster_type) : std::nullopt;
}

void BoosterHand::draw_marker(Painter& painter, const o_base& base) const {
  const Handle<o_booster>& booster = active_booster ? active_booster : dragged;
  if (!booster || !booster->sc_booster_drag_check()) return;
  if (!takes(base, booster->booster_type, base.life == 0)) return;
  painter.sprite(active_booster ? s_activate : s_drop, base.position - f(0, marker_height(base)),
                 {.frame = image_activate, .scale = f(1)});
}

void BoosterHand::lose(const o_booster& booster) {
  if (pressed.is(booster) || dragged.is(booster)) sc_clear_drop();
  if (active_booster.is(booster)) sc_booster_deactivate();
}

// A new booster may be caught at once, though it follows the finger only once it is ready; one that a black
// hole has just torn away must first be ready again.
o_booster* BoosterHand::booster_at(Vec2 point, double margin, bool pressing) const {
  o_booster* best = nullptr;
  for (o_booster& booster : all<o_booster>()) {
    const bool ready = booster.available || (pressing && !booster.pulled);
    // The margin counts from the box but the choice goes by centres, so where margins overlap the
    // booster whose middle is nearer wins.
    if (booster.sucked || !ready || booster.box_distance(point) > margin) continue;
    if (!best || distance(booster.position, point) < distance(best->position, point)) best = &booster;
  }
  return best;
}

bool BoosterHand::panel_in_sight() const { return exists<PanelButton>(); }

void BoosterHand::on_step() {
  image_activate += 0.4;
  if (paused()) return;
  track_press();
  follow_pointer();
  if (panel_in_sight()) return;
  for (int finger = 0; finger < touch_point_count; ++finger) {
    const Pointer& touch = input().touch(finger);
    if (o_booster* booster = touch.released ? booster_at(touch.position, 0) : nullptr) tap(*booster);
  }
}

// A press becomes a drag when the held pointer leaves the booster.
void BoosterHand::track_press() {
  const Pointer& pointer = input().pointer();
  if (!pointer.held || occupied_mouse() || active_booster) return;
  const bool precise = world().ports.device.operating_system() == OperatingSystem::windows;
  // One radius serves both to catch a booster and to leave it, so a finger 30 units outside the
  // box catches it without starting a drag at once.
  const double radius = precise ? 0 : f(press_radius);
  if (!pressed) pressed = booster_at(pointer.position, radius, true);
  else if (pressed->box_distance(pointer.position) > radius) dragged = pressed;
}

void BoosterHand::follow_pointer() const {
  if (!dragged || !dragged->available) return;
  dragged->position = input().pointer().position + f(carry_offset);
  dragged->speed = 0;
}

void BoosterHand::tap(o_booster& booster) {
  if (active_booster || occupied_mouse() || booster_click.running()) return;
  // Started before the booster is used or selected, so of two fingers lifted in the same step only
  // the first has an effect.
  booster_click.set(steps_between_taps);
  if (booster.sc_booster_drag_check()) return sc_booster_set_click(booster);
  apply_booster(*this, booster.booster_type, booster.position);
  booster.sc_fade_booster();
}

void BoosterHand::on_release_anywhere() {
  // Moves the booster to the release point first, since can_drop measures from the booster and not
  // from the pointer.
  follow_pointer();
  if (dragged && !panel_in_sight() && can_drop(*dragged)) {
    apply_booster(*this, dragged->booster_type, dragged->position);
    dragged->vanish_in_burst();
    // Set here because sc_cancel_drag starts the alarm only while dragged still holds a booster,
    // which may be gone by then.
    release.set(release_steps);
  }
  sc_cancel_drag();
}

bool BoosterHand::can_drop(const o_booster& booster) const {
  if (!booster.sc_booster_drag_check()) return false;
  const BoosterType type = booster.booster_type;
  const o_base& base = *nearest<o_base>(booster.position);
  const bool in_reach = type == booster_robot ? booster.box_distance(base.position) <= f(wreck_drop_reach)
                                              : booster.box_distance(base) <= f(base_drop_reach);
  if (in_reach && takes(base, type, base.dead)) return true;

  const o_robot_walk* robot = nearest<o_robot_walk>(booster.position);
  return type == booster_shield && robot && booster.box_distance(*robot) <= f(robot_drop_reach);
}

void BoosterHand::sc_cancel_drag() {
  if (dragged) release.set(release_steps);
  sc_clear_drop();
}

void BoosterHand::on_press_anywhere() {
  if (paused() || !active_booster) return;
  const Vec2 point = input().pointer().position;
  const BoosterType type = active_booster->booster_type;
  const o_base& base = *nearest<o_base>(point);
  const o_robot_walk* robot = nearest<o_robot_walk>(point);

  // In the narrow room the slots beside a base are within its reach, and a press on one is not meant for it.
  const bool at_base = base.box_distance(point) <= f(base_press_reach) && !booster_at(point, 0);
  // A point on the base itself belongs to the base, however near a robot is.
  const bool at_robot = robot && robot->box_distance(point) <= f(robot_press_reach) && !base.covers(point);

  if (at_base && takes(base, type, base.dead)) {
    sc_booster_destroy(point);
  } else if (at_robot && type == booster_shield) {
    // A press on a robot that is not repairing spends nothing and keeps the selection.
    if (robot->repairing()) sc_booster_destroy(point);
  } else {
    sc_booster_deactivate();
  }
}

// Spends the selected booster at that point.
void BoosterHand::sc_booster_destroy(Vec2 point) {
  apply_booster(*this, active_booster->booster_type, point);
  active_booster->sc_fade_booster();
}

}  // namespace tessaryn
