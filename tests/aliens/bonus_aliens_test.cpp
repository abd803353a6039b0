/*
 * Puts the two bonus ships into a battle: the vault keeper, which is `alien_bonus`, and the
 * merchant, which is `alien_slot`. The first tests run for both kinds and follow the clock that
 * sends them away after 900 unpaused steps. The rest deal with each kind's own rewards, and where
 * chance decides, they repeat the case over many seeds or many ships.
 */
#include "aliens/bonus_aliens.h"

#include <gtest/gtest.h>

#include <map>

#include "aliens/missile.h"
#include "boosters/bonus_pack.h"
#include "boosters/booster.h"
#include "boosters/cogs.h"
#include "harness/battle_rig.h"

namespace tessaryn {
namespace {

using enum AlienKind;

constexpr Vec2 overhead{1024, 500};

TEST(BonusAliens, LeaveOverTheTopAfterFifteenUnpausedSecondsAndPayNothing) {
  for (Vec2 display : every_display) {
    for (AlienKind kind : {alien_bonus, alien_slot}) {
      BattleRig rig({.display = display});
      const Handle<BonusAlien> ship = rig.hovering(kind, rig.game.layout.f(1000, 1080)).as<BonusAlien>();
      rig.pause().stop_battle();
      rig.step(200);
      rig.pause().sc_resume();
      EXPECT_EQ(rig.step_until([&] { return ship->flee; }), 900);

      double lowest_point = 0;
      // The bottom of the box is noted before each step, so the last value is from just before the
      // ship vanished. Below zero, the whole ship was above the room.
      for (int step = 0; ship && step < 600; ++step, rig.step()) lowest_point = ship->box().bottom;
      EXPECT_FALSE(ship);
      EXPECT_LT(lowest_point, 0);
      EXPECT_EQ(rig.bar().score, 0);
      EXPECT_EQ(rig.level().enemy_count, 0);
    }
  }
}

TEST(BonusAliens, ShotDownJustBeforeTheirTimeTheyStillFall) {
  for (AlienKind kind : {alien_bonus, alien_slot}) {
    BattleRig rig;
    o_enemy& ship = rig.hovering(kind, overhead);
    // Ten steps short of the 900 at which it would flee; the 50 steps of the fall run past that
    // moment.
    rig.step(890);
    ship.sc_hit_enemy(ship.life);
    rig.step(50);
    EXPECT_GT(ship.position.y, overhead.y);
  }
}

TEST(BonusAliens, AFreezeWithAPauseInItHoldsTheFlightAndOnlyTheKeepersClock) {
  for (AlienKind kind : {alien_bonus, alien_slot}) {
    BattleRig rig;
    const Handle<BonusAlien> ship = rig.hovering(kind, overhead).as<BonusAlien>();
    rig.step(800);
    rig.level().sc_freeze();
    rig.step(20);
    rig.pause().stop_battle();
    rig.step(50);
    rig.pause().sc_resume();
    // Without the pause, 800 + 20 + 279 makes 1099 steps. The merchant's clock ran through the
    // freeze and is past 900, while the keeper's still stands near 800. Neither ship has moved
    // yet.
    rig.step(279);
    EXPECT_EQ(ship->flee, kind == alien_slot);
    EXPECT_EQ(ship->position, overhead);
    EXPECT_GT(rig.step_until([&] { return !ship; }, 600), 0);
  }
}

TEST(VaultKeeper, FifteenHitsGiveFifteenCogsAndAPack) {
  BattleRig rig;
  o_enemy& keeper = rig.hovering(alien_bonus, overhead);
  for (int hit = 1; hit <= 15; ++hit) {
    EXPECT_FALSE(rig.game.exists<o_bonus_pack>());
    keeper.take_shot();
    keeper.sc_bonus_check();
    // The gaps grow from 1 to 15 steps, so the hits do not depend on one fixed rhythm.
    rig.step(hit);
  }
  EXPECT_EQ(rig.game.count<o_bonus_pack>(), 1);
  // Waits until neither a cog nor the keeper is left, so that the coins are counted in full.
  rig.step_until([&] { return !rig.game.exists<o_bonus_coin, o_enemy>(); });
  EXPECT_EQ(rig.level().coins, 15);
  EXPECT_EQ(rig.bar().score, 500);
  EXPECT_EQ(rig.level().alien_kill_count, 1);
}

TEST(VaultKeeper, NeverShootsEvenWhileItReelsFromAHit) {
  BattleRig rig;
  rig.bar().level = 725;  // so late that an armed ship fires in every step
  rig.hovering(alien_bonus, overhead).sc_bonus_check();
  rig.step(5);
  EXPECT_FALSE(rig.game.exists<o_hostile_projectiles>());
}

TEST(Merchant, EveryBoosterThatItsDeathLeavesIsTheOneItShowed) {
  int doubles = 0;
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    BattleRig rig({.seed = seed});
    rig.hovering(alien_slot, overhead).take_shot();
    // Set after the shot but before the step that drops it, so a booster chosen afresh at death
    // would show up as a different type.
    rig.the<o_alien_slot>().booster = BoosterType::booster_robot;
    rig.step();
    ASSERT_TRUE(rig.game.exists<o_booster>());
    for (const o_booster& left : rig.game.all<o_booster>())
      EXPECT_EQ(left.booster_type, BoosterType::booster_robot);
    // Like any kill by a shot, it may drop one by luck as well.
    doubles += rig.game.count<o_booster>() == 2;
  }
  // If no seed gave a second booster, the loop would have proved nothing about the lucky drop.
  EXPECT_GT(doubles, 0);
}

TEST(Merchant, ShowsPlasmaOrAnyBoosterThatMayDropAndNowAndThenARobot) {
  using enum BoosterType;
  BattleRig rig;
  std::map<BoosterType, int> boosters;
  int plasma = 0;
  for (int round = 0; round < 15; ++round) {
    // Fifteen rounds make 1500 merchants, so 105 with plasma are 7 in 100. Each round clears its
    // ships, or they would be counted again in the next.
    for (int i = 0; i < 100; ++i) rig.hovering(alien_slot, overhead);
    rig.step(60);
    for (const o_alien_slot& merchant : rig.game.all<o_alien_slot>()) {
      ++(merchant.plasma_drop ? plasma : boosters[merchant.booster]);
    }
    rig.game.destroy_all<o_alien_slot>();
  }
  EXPECT_NEAR(plasma, 105, 30);
  EXPECT_NEAR(boosters[booster_robot], 100, 30);
  for (BoosterType type : booster_types) {
    // Two truths are compared: the three named types must not turn up at all, and each of the
    // others at least once. Plasma is counted apart, through `plasma_drop`.
    EXPECT_EQ(boosters[type] == 0, type == booster_ammo || type == booster_tesla || type == booster_plasma);
  }
}

TEST(VaultKeeper, TheHundredthUnlocksTheAchievementOnce) {
  BattleRig rig;
  // Despite its name, `merchant_count` rises with each vault keeper. From 98 the kills bring it to
  // 99, then to 100, which unlocks the achievement; the third leaves both as they are.
  rig.game.progress.merchant_count += 98;
  for (std::size_t unlocked : {0, 1, 1}) {
    rig.hovering(alien_bonus, overhead).sc_hit_enemy(15);
    rig.step();
    EXPECT_EQ(rig.services.achievements.size(), unlocked);
  }
  EXPECT_EQ(rig.game.progress.merchant_count, 100);
}

}  // namespace
}  // namespace tessaryn
