/*
 * Plays a battle by taps and pointer moves, and checks which weapon has the turn, how an empty one
 * refills and what a pause does to a rocket. Each test steers its own BattleRig and reads the turn
 * from the level. A tap in the sky both fires and passes the turn on.
 */
#include <gtest/gtest.h>

#include "battle/rockets.h"
#include "harness/battle_rig.h"

namespace tessaryn {
namespace {

constexpr Vec2 sky{900, 400};

TEST(Turn, TheBasesFireInTurnFromTheMiddleAlsoAWeaponMountedLater) {
  for (Vec2 display : every_display) {
    BattleRig rig({.display = display});
    rig.weapon(Place::left).destroy();
    // Created last, this weapon still fires third, after middle and right, because its place
    // counts and not its age.
    rig.game.create<o_rockets>(rig.base(Place::left).position);
    for (Place place : {Place::middle, Place::right, Place::left}) {
      rig.tap(sky);
      EXPECT_EQ(rig.weapon(place).ammo, 19);
    }
    EXPECT_EQ(rig.level().turn, Place::middle);
    EXPECT_DOUBLE_EQ(rig.the<o_rocket>().speed, rig.game.layout.f(28) * (display == display_43 ? 1 : 1.22));
  }
}

TEST(Turn, ATapOnTheBarOrThePauseButtonFiresNothingAndKeepsTheTurn) {
  BattleRig rig;
  rig.tap({900, 1200});
  rig.tap({rig.pause().box().left - 30, rig.pause().position.y});
  EXPECT_FALSE(rig.game.exists<o_rocket>());
  EXPECT_EQ(rig.level().turn, Place::middle);
  EXPECT_TRUE(rig.pause().paused);
}

TEST(Turn, AWeaponThatCannotFireHandsTheTurnOnWhileThePointerIsInTheSky) {
  const std::function<void(o_base&)> troubles[] = {
      [](o_base& base) { base.weapon().ammo = 0; },
      [](o_base& base) { base.freeze = true; },
      [](o_base& base) { base.life = 0; },
  };
  for (const auto& trouble : troubles) {
    BattleRig rig;
    // Below the sky the useless weapon keeps the turn; only the move into the sky hands it on.
    rig.move({900, 1300});
    trouble(rig.base());
    rig.step(5);
    EXPECT_EQ(rig.level().turn, Place::middle);
    rig.move(sky);
    EXPECT_EQ(rig.level().turn, Place::right);
  }
}

TEST(Turn, AnEmptyWeaponGetsOneUnitAfterFiveSecondsAndIsToppedUpToThree) {
  BattleRig rig;
  rig.weapon().ammo = 0;
  // Five seconds are 300 steps, and the unit comes one step after them.
  EXPECT_EQ(rig.step_until([&] { return rig.weapon().ammo == 1; }), 1 + 300);
  rig.step(5000);
  EXPECT_EQ(rig.weapon().ammo, 3);
}

TEST(Turn, APauseHoldsARocketWhichThenFliesOnAsBefore) {
  BattleRig rig;
  rig.tap(sky);
  const o_rocket& rocket = rig.the<o_rocket>();
  // This is one step of flight, to which the 50 paused steps must add nothing.
  const Vec2 expected = rocket.position + rocket.velocity();
  rig.pause().stop_battle();
  rig.step(50);
  rig.pause().sc_resume();
  rig.step();
  EXPECT_EQ(rocket.position, expected);
}

}  // namespace
}  // namespace tessaryn
