/*
 * Times the attacks of three aliens step by step: a bomber that dives at a base, a ship that burns
 * one with a ray, and a mage that teleports. `hovering` creates a ship at speed zero, so that it
 * stays in place until its own attack begins. The tests then let steps pass, put a pause, a freeze
 * or confusion in between, and compare step counts, positions and speeds. Sixty steps make a
 * second.
 */
#include <gtest/gtest.h>

#include "aliens/demolisher.h"
#include "aliens/explosions.h"
#include "aliens/illusionist.h"
#include "aliens/solar_ray.h"
#include "battle/rockets.h"
#include "harness/battle_rig.h"

namespace tessaryn {
namespace {

using enum AlienKind;

constexpr Vec2 overhead{1024, 500};

// Where the ship may be gone before the test ends, the caller keeps a `Handle` instead of the
// reference, since a handle turns false with its ship.
template <class Kind>
Kind& hovering(BattleRig& rig, Vec2 at = overhead) {
  Kind& ship = rig.game.create<Kind>(at);
  ship.speed = 0;
  return ship;
}

TEST(Demolisher, ItsCrashCostsThirtyPointsScoresNothingAndGivesItsPlaceInTheWaveBack) {
  for (Vec2 display : every_display) {
    BattleRig rig({.display = display});
    const Handle ship = hovering<o_alien_bomber>(rig, {rig.base().position.x, 400});
    EXPECT_EQ(rig.step_until([&] { return bool(ship->target); }), 100);
    EXPECT_EQ(rig.level().enemy_count, 1);
    ASSERT_GT(rig.step_until([&] { return !ship; }), 0);
    EXPECT_TRUE(rig.game.exists<o_explosion_big>());
    rig.step(100);
    EXPECT_EQ(rig.base().life, 70);
    EXPECT_EQ(rig.bar().score, 0);
    EXPECT_EQ(rig.level().kill_count, 0);
    EXPECT_EQ(rig.level().enemy_count, 0);
  }
}

TEST(Demolisher, AWaveEndsThoughEveryOneOfThemCrashes) {
  BattleRig rig;
  rig.start_wave(17);
  // Runs again and again while the wave lasts: it mends the bases so that the battle goes on, and
  // kills every other kind of alien, so that the bombers alone are left to crash.
  const auto over = [&] {
    for (o_base& base : rig.game.all<o_base>()) base.life = full_life, base.life_left = 0;
    for (o_enemy& ship : rig.game.all<o_enemy>()) {
      if (ship.kind != alien_bomber) ship.life = 0;
    }
    return rig.bar().level == 18;
  };
  EXPECT_GT(rig.step_until(over, 30000), 0);
  // Shows that the bombers really crashed, and that the wave did not end for want of them.
  EXPECT_GT(rig.mixer.times_played(sd_explosion_big), 20);
}

TEST(Demolisher, BreaksOffFromAWreckOrWhenConfused) {
  BattleRig rig;
  auto& ship = hovering<o_alien_bomber>(rig, {1024, 120});
  // The target is taken at step 100, so the dive is three steps old and the tint has begun to
  // change.
  rig.step(103);
  EXPECT_NE(ship.tint, colours::white);
  rig.base().life = 0;
  rig.step();
  EXPECT_FALSE(ship.target);
  EXPECT_EQ(ship.tint, colours::white);

  // Held still once more, it takes 100 steps to find a new target, which is the left base now that
  // the first is a wreck.
  ship.speed = 0;
  rig.step(100);
  EXPECT_TRUE(ship.target.is(rig.base(Place::left)));
  rig.level().chaos = true;
  rig.step(200);
  EXPECT_FALSE(ship.target);
}

TEST(Demolisher, AFreezeOnlyHoldsItsDiveAndADistortionHalvesIt) {
  BattleRig rig;
  auto& ship = hovering<o_alien_bomber>(rig, {1024, 120});
  // Ten steps into the dive, so there is a movement for the freeze to hold.
  rig.step(110);
  const Vec2 held_at = ship.position;
  rig.level().sc_freeze();
  rig.step(200);
  rig.level().sc_booster_time();
  EXPECT_EQ(ship.position, held_at);
  rig.step(150);
  EXPECT_TRUE(ship.target.is(rig.base()));
  EXPECT_EQ(ship.speed, 2);
}

TEST(Demolisher, ItsExplosionPlaysOutInAPauseAndLeavesTheViewAtRest) {
  BattleRig rig;
  rig.game.create<o_explosion_big>(overhead);
  rig.game.create<o_ice_explosion>(overhead);
  // The pause is not lifted again, so both explosions have to run out and bring the view back
  // while it lasts.
  rig.pause().stop_battle();
  rig.step(60);
  EXPECT_FALSE(rig.game.exists<Detonation>());
  EXPECT_EQ(rig.game.view(0).offset, Vec2{});
}

TEST(SolarRay, BurnsSixPointsASecondAndFliesOnWhenItsBaseIsGoneThoughPausedMeanwhile) {
  BattleRig rig;
  auto& ray = hovering<o_alien_laser>(rig);
  rig.step(200);
  rig.pause().stop_battle();
  rig.step(500);
  rig.pause().sc_resume();
  // The charge takes 300 steps: 200 passed before the pause and 100 are still to come. Had the 500
  // paused steps counted, the ray would have its target at once.
  EXPECT_EQ(rig.step_until([&] { return bool(ray.target); }), 100);

  const int before = rig.base().life - rig.base().life_left;
  rig.step(120);
  // Damage still waiting in `life_left` is included on both sides. Six points a second make 12 in
  // 120 steps.
  EXPECT_EQ(rig.base().life - rig.base().life_left, before - 12);
  rig.pause().stop_battle();
  rig.step(50);
  rig.pause().sc_resume();

  rig.step_until([&] { return !ray.target; });
  EXPECT_TRUE(rig.base().dead);
  EXPECT_EQ(ray.speed, 5.3);
}

TEST(SolarRay, AChargeThatEndsAtTheEdgeFrozenOrConfusedBeginsAgain) {
  enum class Hindrance { edge, freeze, chaos };
  for (Hindrance hindrance : {Hindrance::edge, Hindrance::freeze, Hindrance::chaos}) {
    BattleRig rig;
    auto& ray = hovering<o_alien_laser>(rig, hindrance == Hindrance::edge ? Vec2{40, 500} : overhead);
    rig.level().freeze = hindrance == Hindrance::freeze;
    rig.level().chaos = hindrance == Hindrance::chaos;
    // The charge ends at step 300 while the ship is hindered, and starts anew. Ten steps of the
    // new one have passed when the hindrance is lifted, which leaves 290.
    rig.step(310);
    ray.position = overhead;
    rig.level().freeze = rig.level().chaos = false;
    EXPECT_EQ(rig.step_until([&] { return bool(ray.target); }), 290);
  }
}

TEST(Illusionist, TeleportsEveryFiveSecondsAndKeepsItsSpeedThroughAPause) {
  BattleRig rig;
  auto& mage = hovering<o_alien_mage>(rig, {1500, 800});
  // `in_form` is true from the start of a teleport until the mage has fully reappeared. The
  // teleport begins after 300 steps, so the pause falls in the middle of it.
  rig.step_unharmed(305);
  ASSERT_TRUE(mage.in_form());
  rig.pause().stop_battle();
  rig.step(100);
  EXPECT_EQ(mage.position, (Vec2{1500, 800}));
  rig.pause().sc_resume();

  rig.step_until([&] { return !mage.in_form(); });
  // The mage started at (1500, 800), well outside this box, so it can only be here by teleporting.
  EXPECT_TRUE((Rect{53, 40, 747, 350}.contains(mage.position)));
  EXPECT_EQ(mage.speed, 5.8);
  EXPECT_GT(mage.animation_speed, 0);
}

TEST(Illusionist, FrozenAsItReappearsItFinishesAfterwardsWhereItLanded) {
  BattleRig rig;
  auto& mage = hovering<o_alien_mage>(rig, {1500, 800});
  rig.step_unharmed(325);
  const Vec2 landed = mage.position;
  rig.level().sc_freeze();
  // The 313 steps cover the freeze and what was left of the reappearance.
  EXPECT_NEAR(rig.step_until([&] { return !mage.in_form(); }), 313, 2);
  EXPECT_EQ(mage.position, landed);
}

TEST(Illusionist, DodgesARocketAndThenNotAgainForAWhile) {
  BattleRig rig;
  auto& mage = hovering<o_alien_mage>(rig);
  // Puts the mage back each time, since a dodge carries it away, and clears the rocket so that it
  // cannot set off a later dodge. A dodge is recognised by its sound.
  const auto dodges = [&] {
    mage.position = overhead;
    mage.speed = 0;
    const int before = rig.mixer.times_played(sd_mage_teleport);
    rig.game.create<o_rocket>(overhead + Vec2{0, 280});
    rig.step_unharmed(60);
    rig.game.destroy_all<o_rocket>();
    return rig.mixer.times_played(sd_mage_teleport) > before;
  };
  EXPECT_TRUE(dodges());
  EXPECT_FALSE(dodges());
  rig.step_unharmed(360);
  EXPECT_TRUE(dodges());
}

TEST(Illusionist, ShotDownAsItVanishesItFallsWhereItWas) {
  BattleRig rig;
  const Handle mage = hovering<o_alien_mage>(rig, {1500, 300});
  rig.step_unharmed(305);
  mage->take_shot();
  // Checked in every step until the wreck is gone: a teleport completed after the hit could show
  // as a jump to the left.
  for (; mage; rig.step()) ASSERT_GT(mage->position.x, 1000);
  EXPECT_EQ(rig.bar().score, 310);
}

}  // namespace
}  // namespace tessaryn
