#include "aliens/bonus_aliens.h"

#include <gtest/gtest.h>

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
    rig.step(890);
    ship.sc_hit_enemy(ship.life);
    rig.step(50);
    EXPECT_GT(ship.position.y, overhead.y);
  }
}

TEST(VaultKeeper, TheHundredthUnlocksTheAchievementOnce) {
  BattleRig rig;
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
