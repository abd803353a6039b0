/*
 * Flies a booster to its slot and draws it on the way, giving in to the player's hand and to black
 * holes. Each step at large first settles whether it still counts as pulled, then steers, grows
 * and sounds its approach, which depends on that flag. Landing ends its own drawing, as the slot
 * shows it from then on. Use destroys it, while capture by a hole cuts its ties to hand and slot.
 */
#include "boosters/booster.h"

#include "assets/sprites/booster_icons.h"
#include "assets/sprites/boosters.h"
#include "battle/level.h"
#include "boosters/black_hole.h"
#include "boosters/booster_hand.h"
#include "boosters/booster_place.h"
#include "boosters/booster_use.h"

namespace tessaryn {
namespace {

constexpr double growth = 0.005;
constexpr double landing_distance = 8;
constexpr double approach_distance = 100;
constexpr int first_audible_step = 31;
constexpr int first_step_with_flames = 11;
constexpr double free_of_hole_distance = 150;
constexpr double flames_out_distance = 300;
constexpr double flame_alpha = 0.6;

}  // namespace

void draw_booster(Painter& painter, const GameObject& at, BoosterType type, Look look) {
  painter.sprite(s_booster, at.position, look);
  draw_icon(painter, at, type, look);
}

void draw_icon(Painter& painter, const GameObject& at, BoosterType type, Look pod) {
  pod.frame = icon_frame(type);
  // The icon is 0.2 smaller than its pod, 0.4 in a pod of 0.6. For a pod of 0.2 or less a fixed
  // 0.05 keeps the scale above zero.
  pod.scale = above(pod.scale.x, at.f(0.2)) ? pod.scale - at.f(0.2) : at.f(0.05);
  painter.sprite(s_boosters_ipad, at.position, pod);
}

BoosterHand& o_booster::hand() const { return *first<BoosterHand>(); }

// Needs a slot; at_slot tests the handle before it calls this, since capture empties it.
Vec2 o_booster::sc_get_point() const { return near_booster->position; }

bool o_booster::dragged() const { return hand().dragged.is(*this); }

bool o_booster::at_slot() const { return near_booster && distance(position, sc_get_point()) <= f(1); }

void o_booster::sc_booster_behavior() {
  effect_subimage += 0.5;
  if (!at_large()) return;
  sc_set_pull_drag();
  fly_to_slot();
  scale = approach(scale.x, f(booster_scale), f(growth));
  sound_approach();
}

void o_booster::sc_set_pull_drag() {
  // Farther out the flag is dropped in each step, and a hole that still pulls sets it again, as
  // holes act late.
  if (!hole_within(*this, free_of_hole_distance)) pulled = false;
}

void o_booster::fly_to_slot() {
  if (dragged()) {
    flying = true;
    // The hand alone moves it now; flying stays true so that it heads back when released.
    speed = 0;
  } else if (distance(position, sc_get_point()) > landing_distance) {
    flying = true;
    direction = direction_to(sc_get_point());
    sc_set_speed();
  } else if (flying) {
    // Clearing flying makes the landing happen once; otherwise the sound would repeat in every
    // step at rest.
    flying = false;
    stacked = true;
    speed = 0;
    position = sc_get_point();
    sc_sound(sd_booster_land);
  }
}

void o_booster::sc_set_speed() {
  const double gap = box_distance(sc_get_point());
  // It brakes in two stages: a gap of 81 gives 18, one of 70 gives 12, and exactly 50 already
  // gives 6.
  speed = f(gap > f(80) ? 18 : gap > f(50) ? 12 : 6);
}

void o_booster::sound_approach() {
  if (dragged()) {
    // Each drag arms the approach sound again for the flight back.
    land_fuel = true;
  } else if (land_fuel && !pulled && level().step_count >= first_audible_step &&
             box_distance(sc_get_point()) <= f(approach_distance)) {
    land_fuel = false;
    sc_sound(sd_booster_approach);
  }
}

void o_booster::sc_fade_booster() {
  // at_slot comes first because it also proves that there is a slot whose stack can be read.
  if (!at_slot() || near_booster->stack() == 1) return vanish_in_burst();
  create<o_booster_sparkle>(position);
  near_booster->flash();
  destroy();
}

void o_booster::vanish_in_burst() {
  create<o_booster_use>(position, booster_type);
  destroy();
}

// A black hole tears it from the player's finger.
void o_booster::on_pulled(Vec2 hole) {
  // Measured from the centre, while the pull goes by the box, so a booster with only its edge in
  // reach stays in the hand.
  if (!dragged() || distance(position, hole) > f(hole_reach)) return;
  hand().sc_clear_drop();
  available = false;
  // Until the alarm runs out it cannot be taken again, which gives the hole time to draw it away.
  availability.set(unavailable_steps);
}

void o_booster::on_captured() {
  hand().lose(*this);
  sc_booster_stack_decrease();
  sc_decrease_ban();
}

void o_booster::draw(Painter& painter) const {
  if (!flying) return;
  if (!sucked && !dragged() && level().step_count >= first_step_with_flames) draw_flames(painter);
  draw_booster(painter, *this, booster_type, look());

  // Selected in flight, it glows in place of its empty slot.
  if (near_booster && !near_booster->shown() && hand().booster_activate() == booster_type) {
    draw_booster(painter, *this, booster_type,
                 {.scale = f(booster_scale), .alpha = near_booster->alpha_select(), .blend = Blend::add});
  }
}

// The jets flare and die as it brakes over its slot, and choke as it nears a black hole.
void o_booster::draw_flames(Painter& painter) const {
  Look flame{.frame = effect_subimage, .scale = {scale.x, scale.y + f(0.1)}, .alpha = flame_alpha};
  const o_black_hole* hole = nearest<o_black_hole>(position);
  if (pulled && hole) {
    const double gap = distance(position, hole->position);
    if (gap <= f(flames_out_distance) || hole->closing) return;
    if (box_distance(input().pointer().position) <= f(32)) return;
    // With f at 1, a gap of 315 dims the flame from 0.6 to 0.6 * 315 / 420 = 0.45.
    flame.alpha *= gap / hole_reach;
  } else if (box_distance(sc_get_point()) <= f(approach_distance)) {
    // With f at 1, a distance of 100 gives a thrust of 1.2, 50 gives 0.6, and at the slot itself
    // nothing is left.
    const double thrust = distance(position, sc_get_point()) * f(0.012);
    flame.scale = {scale.x * thrust, scale.y + f(0.1) * thrust};
    flame.alpha = thrust;
  }
  for (double side : {-1, 1}) {
    painter.sprite(s_booster_effect, position + Vec2{92 * side, 100} * scale.x, flame);
  }
}

}  // namespace tessaryn
