#include "battle/dormant/old_rules.h"

#include <gtest/gtest.h>

#include "battle/dormant/combo_text.h"
#include "battle/dormant/friendly_trail.h"
#include "boosters/capsule.h"
#include "harness/battle_rig.h"

namespace tessaryn {
namespace {

TEST(OldRules, TheComboBannerNamesTheRunAndGoes) {
  BattleRig rig;
  rig.level().combo = 70;
  sc_combo_text(rig.level(), "Wow!");
  rig.step(150);
  EXPECT_TRUE(rig.frame().drawn("Wow!#70 enemies destroyed#+7000 points"));
  rig.step(20);
  EXPECT_FALSE(rig.game.exists<o_combo_text>());
}

TEST(OldRules, TheLaserSparesAToughShipForHalfASecond) {
  BattleRig rig;
  o_enemy& ship = rig.hovering(AlienKind::alien_durable, {900, 400});
  for (int life : {1, 1, 0}) {
    sc_laser_hit(ship);
    EXPECT_EQ(ship.life, life);
    rig.step(15);
  }
}

TEST(OldRules, AFlameHangsBelowItsCapsuleAndEndsWithIt) {
  BattleRig rig;
  sc_powerup(rig.level());
  o_powerup& capsule = rig.the<o_powerup>();
  const Handle flame(rig.game.create<o_rocket_effect_friendly>({}, capsule));
  const Vec2 start = capsule.position;
  rig.step();
  EXPECT_EQ(flame->position, (start + Vec2{0, 55}));
  capsule.destroy();
  rig.step();
  EXPECT_FALSE(flame);
}

}  // namespace
}  // namespace tessaryn
