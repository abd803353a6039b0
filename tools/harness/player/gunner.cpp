/*
 * Plays a battle one gesture at a time. Each call of `act` drops the engagements that are over,
 * then tries missiles, drops and ice, boosters, and aliens in that order until one of them leads
 * to a gesture. `shoot_at` chooses the target and `shoot` works out where to aim. The list of
 * engagements ties the calls together, as it keeps a second rocket from a target that already has
 * one on its way.
 */
#include "harness/player/gunner.h"

#include "aliens/ice.h"
#include "aliens/missile.h"
#include "battle/pause.h"
#include "battle/weapon.h"
#include "boosters/booster.h"

namespace tessaryn {
namespace {

// About five taps a second, as a keen player manages.
constexpr int steps_between_taps = 10;
constexpr int steps_between_boosters = 240;
constexpr double rocket_speed = 28;
constexpr double lowest_aim = 1190;
// A ship changes its course about this often, so leading it further is guessing.
constexpr double longest_lead = 30;
constexpr double pause_margin = 45;
constexpr int spare_ammo = 15;

int total_ammo(const Game& game) {
  double total = 0;
  for (const o_weapons& weapon : game.all<o_weapons>()) total += weapon.ammo;
  return to_int(total);
}

bool would_pause(const Game& game, Vec2 tap) {
  return game.first<o_pause>()->box_distance(tap) < pause_margin;
}

// The base that gains most from a booster, or null if none can take it.
const o_base* base_for(const Game& game, BoosterType type) {
  // What a booster would add to: life for repair and shield, ammo for the others. The base with
  // the least of it wins.
  const auto stock = [&](const o_base& base) {
    return type == BoosterType::booster_repair || type == BoosterType::booster_shield ? base.life
                                                                                      : base.weapon().ammo;
  };
  const o_base* neediest = nullptr;
  for (const o_base& base : game.all<o_base>()) {
    // The robot goes only to a dead base, and every other booster only to a living one.
    if (base.dead != (type == BoosterType::booster_robot)) continue;
    if (type == BoosterType::booster_repair && base.life > 70) continue;
    if (!neediest || stock(base) < stock(*neediest)) neediest = &base;
  }
  return neediest;
}

}  // namespace

void Gunner::act() {
  const Game& game = rig_.game;
  // A target that outlives its engagement is open to be shot at again.
  std::erase_if(engaged_, [&](const Engagement& e) { return !e.target || e.until < game.step_number(); });
  // With 15 rounds or fewer in all, missiles and bonus aliens are left alone and the ammo is kept
  // for the other aliens.
  const bool rich = total_ammo(game) > spare_ammo;

  // The order is the priority, because `||` stops at the first that acts. The last line is what
  // lets bonus aliens be shot.
  const bool acted =
      shoot_at<o_hostile_projectiles>([&](const Flyer&) { return rich; }) || collect() || use_booster() ||
      shoot_at<o_enemy>([&](const o_enemy& alien) { return alien.life > 0 && !alien.is_bonus_alien(); }) ||
      shoot_at<o_enemy>([&](const o_enemy& alien) { return alien.life > 0 && rich; });
  rig_.step(acted ? steps_between_taps : 2);
}

bool Gunner::collect() {
  const Instance* prize = rig_.game.first<o_powerup_parent>([&](const o_powerup_parent& one) {
    // Boosters are left out here, since `use_booster` deals with them.
    return !one.is<o_booster>() && !one.sucked && one.inside_room() && !would_pause(rig_.game, one.position);
  });
  if (!prize) prize = rig_.game.first<o_ice>();
  if (prize) rig_.tap(prize->box().centre());
  return prize;
}

bool Gunner::use_booster() {
  if (rig_.game.step_number() < next_booster_step_) return false;
  for (const o_booster& booster : rig_.game.all<o_booster>()) {
    // Using one takes steps, so the loop must not go on after it.
    if (booster.available && booster.at_slot() && use(booster)) {
      next_booster_step_ = rig_.game.step_number() + steps_between_boosters;
      return true;
    }
  }
  return false;
}

bool Gunner::use(const o_booster& booster) {
  // Copied, because the gestures take steps in which the booster may change.
  const Vec2 slot = booster.position;
  if (booster_info[booster.booster_type].use == BoosterUse::tap) {
    // A booster that needs only a tap is saved until three aliens are there.
    if (rig_.game.count<o_enemy>() < 3) return false;
    rig_.tap(slot);
    ++boosters_tapped;
    return true;
  }
  const o_base* base = base_for(rig_.game, booster.booster_type);
  if (!base) return false;
  const Vec2 place = base->position;
  // The two counts take turns: at 0 and 0 it drags, at 1 and 0 it taps twice, at 1 and 1 it drags
  // again.
  if (boosters_dragged <= boosters_placed) {
    rig_.drag(slot, place);
    ++boosters_dragged;
  } else {
    rig_.tap(slot);
    rig_.tap(place);
    ++boosters_placed;
  }
  return true;
}

// The lowest is the most urgent, and the easiest to hit.
template <class Target, class Test>
bool Gunner::shoot_at(Test worth_a_shot) {
  Flyer* lowest = nullptr;
  for (Target& target : rig_.game.all<Target>()) {
    const bool open =
        target.inside_room() && !target.pulled && target.position.y < target.f(lowest_aim) &&
        std::ranges::none_of(engaged_, [&](const Engagement& e) { return e.target.is(target); });
    // Heights grow downwards, so the larger y is the lower target.
    if (open && worth_a_shot(target) && (!lowest || target.position.y > lowest->position.y)) lowest = &target;
  }
  return lowest && shoot(*lowest);
}

bool Gunner::shoot(Flyer& target) {
  const Game& game = rig_.game;
  const o_weapons* weapon = game.first<o_weapons>([](const o_weapons& one) { return one.has_turn(); });
  if (weapon->ammo == 0 || weapon->base().life == 0 || weapon->base().freeze) {
    // With the pointer in the sky it hands the turn on.
    rig_.move(target.position);
    return false;
  }

  const double speed = target.f(rocket_speed) * (game.layout.wide() ? 1.22 : 1);
  Vec2 aim = target.position;
  double flight = 0;
  // The flight time depends on the aim and the aim on the flight time, so they are refined in
  // turns. At speed 28 a target 560 away takes 20 steps; if it moves 3 a step, the next aim is 60
  // ahead of it.
  for (int refinement = 0; refinement < 4; ++refinement) {
    flight = distance(weapon->position, aim) / speed;
    aim = target.position +
          target.velocity() * (target.is<o_enemy>() ? std::min(flight, longest_lead) : flight);
  }
  // Noted before the checks below, so a target whose aim is refused is also passed over for a
  // while and another gets its chance. At step 1000 with a flight of 20 it lasts through step
  // 1024.
  engaged_.push_back({target, game.step_number() + to_int(flight) + 4});
  // Only the bottom is not clamped, as the next line refuses an aim that is too low.
  aim = {std::clamp(aim.x, 0.0, game.room().size.x), std::max(aim.y, 0.0)};
  if (aim.y >= target.f(lowest_aim) || would_pause(game, aim)) return false;
  rig_.tap(aim);
  return true;
}

}  // namespace tessaryn
