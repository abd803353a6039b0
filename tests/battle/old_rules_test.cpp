/*
 * Checks older battle rules by swapping their classes into a running battle, or by calling their
 * sc_ functions, and stepping the rig. Where a rule belongs to an object the battle already has,
 * such as its weapon or its level, a helper puts the other class in its place. The remaining tests
 * create their objects beside the usual ones and follow life, counts and drawn text.
 */
#include "battle/dormant/old_rules.h"

#include <gtest/gtest.h>

#include "aliens/dormant/old_ships.h"
#include "battle/dormant/acts_on_release.h"
#include "battle/dormant/combo_text.h"
#include "battle/dormant/friendly_trail.h"
#include "battle/dormant/old_level.h"
#include "battle/rockets.h"
#include "battle/turn_control.h"
#include "boosters/booster_hand.h"
#include "boosters/capsule.h"
#include "boosters/dormant/drop_permits.h"
#include "harness/battle_rig.h"

namespace tessaryn {
namespace {

template <class New, class Old>
New& replace(Rig& rig, Old& old) {
  // The old object goes first, so there are never two at work. Its position is read after destroy,
  // which must therefore leave the object readable.
  old.destroy();
  return rig.game.create<New>(old.position);
}

TEST(OldRules, ASwitchedWeaponFiresAndPassesTheTurnOnTheRelease) {
  BattleRig rig;
  auto& weapon = replace<ActsOnRelease<o_rockets>>(rig, rig.weapon());
  weapon.clicked = true;
  replace<ActsOnRelease<o_turn_control>>(rig, rig.the<o_turn_control>()).clicked = true;
  replace<ActsOnRelease<BoosterHand>>(rig, rig.the<BoosterHand>()).clicked = true;
  rig.press({900, 500});
  // The press changes nothing. The release spends one unit and passes the turn from the middle
  // base to the right one.
  EXPECT_EQ(weapon.ammo, ammo_initial);
  EXPECT_EQ(rig.level().turn, Place::middle);
  rig.release({900, 500});
  EXPECT_EQ(weapon.ammo, ammo_initial - 1);
  EXPECT_EQ(rig.level().turn, Place::right);
}

TEST(OldRules, KillsTrickleIntoTheCountEverMoreSlowly) {
  BattleRig rig;
  auto& battle = replace<OldLevel>(rig, rig.level());
  rig.bar().level = 20;
  battle.xp = true;
  battle.xp_left = 46;
  // Checked after 2, 4, 6 and 8 steps: of the 46 kills, 11, 3, 1 and 1 are still to come. The last
  // one arrives within ten more steps and clears the xp flag.
  for (int kills : {35, 43, 45, 45}) {
    rig.step(2);
    EXPECT_EQ(battle.kill_count, kills);
  }
  rig.step(10);
  EXPECT_EQ(battle.kill_count, 46);
  EXPECT_FALSE(battle.xp);
}

TEST(OldRules, APermitLetsItsWeaponDropUntilThreeAreMounted) {
  BattleRig rig;
  rig.game.create<TeslaPermit>({});
  rig.step(20);
  // True means banned: the permit covers the tesla only.
  EXPECT_TRUE(sc_ban_check(rig.game, BoosterType::booster_plasma));
  for (Place place : {Place::left, Place::middle, Place::right}) {
    // Asked before each mounting, so the weapon must be allowed with none, one and two in place.
    EXPECT_FALSE(sc_ban_check(rig.game, BoosterType::booster_tesla));
    replace<o_tesla>(rig, rig.weapon(place));
  }
  EXPECT_TRUE(sc_ban_check(rig.game, BoosterType::booster_tesla));
}

TEST(OldRules, ADeadDemolisherForgetsItsBaseAndADismissedMerchantLeavesSlowly) {
  BattleRig rig;
  auto& demolisher = rig.game.create<OldDemolisher>({500, 400});
  demolisher.target = rig.base();
  demolisher.life = 0;
  auto& merchant = rig.game.create<OldMerchant>({1200, 400});
  merchant.dismissal.set(1);
  rig.step(2);
  EXPECT_FALSE(demolisher.target);
  EXPECT_TRUE(merchant.on_path());
  EXPECT_EQ(merchant.path_speed, 4);
}

TEST(OldRules, TheComboBannerNamesTheRunAndGoes) {
  BattleRig rig;
  rig.level().combo = 70;
  sc_combo_text(rig.level(), "Wow!");
  rig.step(150);
  // Each of the 70 enemies is worth 100 points in the banner.
  EXPECT_TRUE(rig.frame().drawn("Wow!#70 enemies destroyed#+7000 points"));
  rig.step(20);
  EXPECT_FALSE(rig.game.exists<o_combo_text>());
}

TEST(OldRules, TheLaserSparesAToughShipForHalfASecond) {
  BattleRig rig;
  o_enemy& ship = rig.hovering(AlienKind::alien_durable, {900, 400});
  // The hits fall at steps 0, 15 and 30. The first takes the ship from 2 to 1, the second is
  // ignored, and the third, half a second after the first, kills.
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
  // A copy, because the flame is measured against the capsule's place before the step.
  const Vec2 start = capsule.position;
  rig.step();
  EXPECT_EQ(flame->position, (start + Vec2{0, 55}));
  capsule.destroy();
  rig.step();
  EXPECT_FALSE(flame);
}

}  // namespace
}  // namespace tessaryn
