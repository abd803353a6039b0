/*
 * Runs capsules, multipliers, bonus packs and alien drops through a simulated battle held by a
 * BoosterRig. A test places the things it needs in the sky, advances the game by counted steps or
 * taps, and then reads the level's and the bar's counters or asks which instances still exist. The
 * drop tests get their boosters and capsules by killing an alien and not by creating them, so they
 * set the kill count, the combo or the save first, because these decide what falls.
 */
#include <gtest/gtest.h>

#include "aliens/bonus_aliens.h"
#include "battle/panels/first_sight.h"
#include "battle/projectile.h"
#include "boosters/bonus_pack.h"
#include "boosters/booster_rig.h"
#include "boosters/capsule.h"
#include "boosters/cogs.h"
#include "boosters/multiply.h"

namespace tessaryn {
namespace {

constexpr Vec2 sky{700, 500};

TEST(Capsule, ATapNearItOpensItInPlaceOfAShotAndItsCogIsCounted) {
  BoosterRig rig;
  o_powerup& capsule = rig.game.create<o_powerup>(sky);
  capsule.item_type = o_powerup::Item::cog;
  // The tap lands 30 beyond the capsule's right edge, so it tests the margin around the box and
  // not the box itself.
  rig.tap({capsule.box().right + 30, sky.y});
  // The inner parentheses keep the macro from taking the comma between the template arguments as
  // its own.
  EXPECT_FALSE((rig.game.exists<o_powerup, o_projectiles>()));
  rig.step(60);
  EXPECT_EQ(rig.level().coins, 1);
  EXPECT_EQ(rig.bar().coin_count, 1);
}

TEST(Capsule, StaysInSightUntilItFliesOffThroughTheTop) {
  for (Vec2 display : every_display) {
    BoosterRig rig({}, {.display = display});
    // The 21 capsules stand evenly from the left edge to the right one, both included, so that a
    // sideways drift near an edge would show.
    for (int i = 0; i <= 20; ++i) rig.game.create<o_powerup>({rig.game.room().size.x * i / 20, 100});
    for (int step = 0; step < 500; ++step) {
      rig.step();
      // An assertion and not an expectation, so the first capsule out of sight ends the test
      // instead of failing again at every later step.
      for (const o_powerup& capsule : rig.game.all<o_powerup>()) ASSERT_TRUE(capsule.inside_room());
    }
    rig.step(100);
    EXPECT_FALSE(rig.game.exists<o_powerup>());
  }
}

TEST(Capsule, EachMultiplierRaisesTheLastAndRenewsItsTime) {
  BoosterRig rig;
  // Each multiplier comes 599 steps after the last, one step before that one runs out. Without the
  // renewal the second would lapse in its first step. The repeated 8 shows that the fifth raises
  // nothing further.
  for (int expected : {2, 4, 6, 8, 8}) {
    rig.game.create<o_multiply>(sky);
    rig.step(599);
    EXPECT_EQ(rig.level().multiply, expected);
  }
  // This is step 600 since the fifth multiplier, the one that ends it.
  rig.step();
  EXPECT_EQ(rig.level().multiply, 1);
  EXPECT_FALSE(rig.game.exists<o_multiply>());
}

TEST(BonusPack, BurstsIntoFifteenCogsOrFliesOff) {
  BoosterRig rig;
  rig.game.create<o_bonus_pack>(sky);
  // One pack is tapped and the other is left to fly off, so the final count of 15 comes from a
  // single pack.
  rig.game.create<o_bonus_pack>(sky + Vec2{600, 0});
  rig.step(170);
  rig.tap<o_bonus_pack>();
  rig.step(10);
  // The cogs are under way when the pause begins. None may be counted during its 100 steps, only
  // in the 100 that follow.
  rig.pause_for(100);
  EXPECT_EQ(rig.level().coins, 0);
  rig.step(100);
  EXPECT_EQ(rig.level().coins, 15);
  EXPECT_FALSE((rig.game.exists<o_bonus_pack, o_bonus_coin>()));
}

TEST(Drops, AShotDropsByTheOddsOfTheWaveAndTheCombo) {
  BoosterRig rig;
  rig.bar().level = 10;
  int boosters = 0, capsules = 0;
  for (int kill = 0; kill < 2000; ++kill) {
    // The kill before raised the count and the combo. Setting both again gives all 2000 kills the
    // same odds and keeps the wave from reaching its last kill.
    rig.level().kill_count = 0;
    rig.level().combo = 10;
    rig.hovering(alien_basic, sky).take_shot();
    rig.step();
    boosters += rig.game.count<o_booster>();
    capsules += rig.game.count<o_powerup>();
    // Empties the sky, or the next round would count these drops again.
    rig.game.destroy_all<Flyer>();
  }
  // The expected shares are 6% and 31% of 2000 kills. The standard deviations are about 11 and 21,
  // so both margins are a little over three of them.
  EXPECT_NEAR(boosters, 120, 35);
  EXPECT_NEAR(capsules, 620, 65);
}

TEST(Drops, TheFirstKillEverDropsACapsuleWithACogAndItsCard) {
  BoosterRig rig({}, {.save = {{"TutorialB15", 0}}});
  rig.hovering(alien_basic, sky).take_shot();
  rig.step(30);
  EXPECT_EQ(rig.the<o_powerup>().item_type, o_powerup::Item::cog);
  // After 30 steps the capsule is still where the alien died, so the card holds it in place.
  EXPECT_EQ(rig.the<o_powerup>().position, sky);
  EXPECT_EQ(rig.the<o_tutorial_panel>().sighting, Sighting(BonusCapsule{}));
}

TEST(Drops, AWavesLastKillLeavesABoosterOrACapsuleWhileOneIsInTheAir) {
  BoosterRig rig;
  // Both rounds share one rig. The booster left by the first is still in the air in the second, so
  // the count of boosters stays at 1 and the kill yields a capsule instead.
  for (int capsules : {0, 1}) {
    rig.level().kill_count = rig.level().quota() - 1;
    rig.hovering(alien_basic, sky).take_shot();
    rig.step(5);
    EXPECT_EQ(rig.game.count<o_booster>(), 1);
    EXPECT_EQ(rig.game.count<o_powerup>(), capsules);
  }
}

TEST(Drops, AMerchantLeavesWhatItShowsEvenABannedType) {
  for (bool plasma : {false, true}) {
    // A new rig for each round, so that plasma or a filled slot from the first cannot decide the
    // second.
    BoosterRig rig;
    auto& merchant = static_cast<o_alien_slot&>(rig.hovering(alien_slot, sky));
    merchant.booster = booster_robot;
    merchant.plasma_drop = plasma;
    merchant.sc_hit_enemy(1);
    rig.step(35);
    EXPECT_EQ(rig.level().plasma, plasma);
    // The slot gets the robot only when the plasma flag is off: the flag replaces the shown
    // booster and does not add to it.
    EXPECT_EQ(rig.slot(1).booster_type() == booster_robot, !plasma);
  }
}

}  // namespace
}  // namespace tessaryn
