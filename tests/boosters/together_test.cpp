// Black holes, the time boosters and pauses in any order, against every kind of alien and the weapons' shots.

#include <gtest/gtest.h>

#include "boosters/black_hole.h"
#include "boosters/booster_effects.h"
#include "boosters/booster_rig.h"
#include "boosters/time_overlays.h"

namespace tessaryn {
namespace {

// A pod on its way out of the dock is the one thing that neither a pause nor a freeze stops.
void expect_sky_to_stand_still(BoosterRig& rig, int steps) {
  // Handles and not references, because things can be destroyed during the steps that follow.
  std::vector<std::pair<Handle<Hostile>, Vec2>> before;
  for (Hostile& thing : rig.game.all<Hostile>()) {
    const o_enemy* alien = thing.as<o_enemy>();
    // Things moving on a path unpaused are left out, and so is a rescue alien on a path even when
    // it is paused.
    const bool exempt = thing.on_path() && (!thing.paused() || (alien && alien->kind == alien_rescue));
    if (!exempt) before.emplace_back(thing, thing.position);
  }
  rig.step(steps);
  for (const auto& [thing, place] : before) {
    // Skips what is gone by now and what has set off on a path since the places were noted.
    if (!thing || (thing->on_path() && !thing->paused())) continue;
    EXPECT_EQ(thing->position, place);
  }
}

// One turn of random play: a time booster, then a weapon or a black hole at the same point, a tap,
// some steps and a pause. Effects of earlier turns may still run, so over five turns they overlap
// in many orders.
void take_turn(BoosterRig& rig, Random& dice) {
  const Vec2 point = rig.game.layout.f(Vec2{dice.real(100, 1900), dice.real(200, 1000)});
  apply_booster(rig.hand(), dice.pick({booster_slow, booster_freeze, booster_chaos}), point);
  // With a black hole about, a freeze alone does not promise a still sky, so the check is left
  // out.
  if (rig.level().freeze && !rig.game.exists<o_black_hole>()) expect_sky_to_stand_still(rig, 5);
  apply_booster(rig.hand(),
                dice.pick({booster_black_hole, booster_minigun, booster_homing, booster_laser, booster_tesla,
                           booster_plasma, booster_turret}),
                point);
  rig.tap(point);
  rig.step(dice.integer(1, 150));

  rig.pause().stop_battle();
  // The pause is checked whatever effects are active, unlike the freeze above.
  expect_sky_to_stand_still(rig, 30);
  rig.pause().sc_resume();
}

TEST(Together, TheyStopWhatTheyShouldAndLeaveTheSurvivorsAsTheyWere) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    // The seed drives the rig as well as the dice, so the number in the trace is enough to repeat
    // a failing round.
    BoosterRig rig({}, {.display = every_display[seed % 3], .seed = seed});
    rig.bar().level = 20;
    // Refills the base after each step, or the aliens could end the battle before the turns are
    // over.
    rig.after_step = [&] { rig.base().life = full_life; };
    for (int kind = 0; kind < 16; ++kind) {
      create_alien(rig.game, static_cast<AlienKind>(kind), rig.game.layout.f(200 + 100 * kind, 500));
    }
    Random dice(seed);
    rig.step(dice.integer(0, 900));
    for (int turn = 0; turn < 5; ++turn) take_turn(rig, dice);

    // Long enough for the last effect to run out, so whatever remains after it was left behind.
    rig.step(480);
    EXPECT_FALSE((rig.game.exists<TimeOverlay, o_black_hole, o_black_hole_help, o_black_hole_end>()));
    for (const o_enemy& alien : rig.game.all<o_enemy>()) {
      // Dead aliens, those in another form or on a path, and the laser kind may rightly differ
      // from the normal state below.
      if (alien.dead || alien.in_form() || alien.on_path() || alien.kind == alien_laser) continue;
      EXPECT_FALSE(alien.pulled || alien.sucked || alien.shrunken());
      // Compared with the full speed itself, so a slowdown that is undone inexactly shows up after
      // several turns.
      EXPECT_DOUBLE_EQ(alien.speed, alien.full_speed());
      EXPECT_EQ(alien.animation_speed, alien_animation_speed);
    }
  }
}

}  // namespace
}  // namespace tessaryn
