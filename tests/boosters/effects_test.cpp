/*
 * Applies boosters to a running battle and checks how strong their effects are, how long they last
 * and how they mix. The tests mostly go through apply, which needs no booster in a slot, and set
 * upgrades through the save values given to the rig. Durations are counted in steps, 60 to the
 * second, and a pause must not use them up. Several tests therefore place an event a few steps
 * before or after the end of an effect, so their step counts depend on each other.
 */
#include <gtest/gtest.h>

#include "aliens/freezer.h"
#include "battle/laser.h"
#include "boosters/armageddon.h"
#include "boosters/black_hole.h"
#include "boosters/booster_effects.h"
#include "boosters/booster_rig.h"
#include "boosters/booster_text.h"
#include "boosters/capsule.h"
#include "boosters/cooldown.h"
#include "boosters/robot.h"
#include "boosters/shield.h"
#include "boosters/time_overlays.h"
#include "boosters/turret.h"

namespace tessaryn {
namespace {

// The position of the base stands for the finger, so the place decides which base gets the effect;
// types that need no base ignore nothing but the target.
void apply(BoosterRig& rig, BoosterType type, Place place = Place::middle) {
  apply_booster(rig.hand(), type, rig.base(place).position);
}

// Tells from the state of the battle, not from the badge, whether an effect still works. A shield
// and a black hole are asked for a flag, as the object can outlast its effect, while a turret
// counts for as long as it exists. The default case is the black hole, so a type added to
// timed_types needs a case of its own.
bool running(BoosterRig& rig, BoosterType type) {
  switch (type) {
    case booster_slow: return rig.level().slow_time;
    case booster_freeze: return rig.level().freeze;
    case booster_chaos: return rig.level().chaos;
    case booster_shield: return !rig.the<o_shield>().expired;
    case booster_turret: return rig.game.exists<o_base_turret>();
    default: return !rig.the<o_black_hole>().closing;
  }
}

constexpr std::array timed_types{booster_slow,   booster_freeze, booster_chaos,
                                 booster_shield, booster_turret, booster_black_hole};

TEST(Effects, ATimedEffectAndItsBadgeLastTheirTimeAtEveryLevelWhateverPausesComeBetween) {
  for (BoosterType type : timed_types) {
    for (int level = 0; level <= 3; ++level) {
      SCOPED_TRACE(booster_info[type].name);
      BoosterRig rig({}, {.save = upgraded(type, level, 2 * level)});
      // The bonus is 2 seconds a level, which makes 120 steps. A shield at level 2 lasts 300 + 240
      // = 540 steps: 100 before the first pause and 390 before the second leave the 50 expected
      // below.
      const int steps = (type == booster_black_hole ? 360 : 300) + 120 * level;
      apply(rig, type);
      rig.step(100);
      rig.pause_for(1000);
      rig.step(steps - 150);
      rig.pause_for(1000);
      EXPECT_EQ(rig.the<o_cooldown>().remaining(), 50);
      EXPECT_EQ(rig.step_until([&] { return !running(rig, type); }), 50);
    }
  }
}

TEST(Effects, NoBonusInTheSaveFileBreaksAnEffectOrMakesItEndless) {
  for (BoosterType type : booster_types) {
    // The bonuses are two negative ones, a fraction and one far too large to be turned into a
    // number of steps.
    for (double bonus : {-1e300, -5.0, 0.37, 1e300}) {
      BoosterRig rig({}, {.save = upgraded(type, 1, bonus)});
      // A robot is taken only by a wreck, and a repair only by a damaged living base.
      rig.base().life = type == booster_robot ? 0 : 50;
      rig.step();
      apply(rig, type);
      rig.step(450);
      rig.frame();
      // A negative bonus must not turn a gift into a loss of life or ammunition.
      EXPECT_GE(rig.base().life_plus, 0);
      EXPECT_GE(rig.weapon().ammo, 20);
      // The huge bonus may prolong an effect, but two more minutes must see its end; the small
      // ones are over within the 450 steps.
      if (bonus > 1) rig.step_unharmed(2 * 60 * steps_per_second);
      EXPECT_FALSE(rig.level().slow_time || rig.level().freeze || rig.level().chaos);
      EXPECT_FALSE((rig.game.exists<o_shield, o_base_turret, o_armageddon, o_black_hole, o_cooldown>()));
    }
  }
}

TEST(Effects, BadgesRestartOrAddByTypeAndCloseUp) {
  BoosterRig rig;
  apply(rig, booster_armageddon);
  for (int twice = 0; twice < 2; ++twice) {
    rig.step(10);
    for (BoosterType type : {booster_freeze, booster_shield, booster_black_hole}) apply(rig, type);
  }
  apply(rig, booster_shield, Place::left);
  // The six are armageddon, freeze, two shields and two black holes. The second freeze and the
  // second shield on the middle base restart their badges, while the second hole adds one.
  EXPECT_EQ(rig.game.count<o_cooldown>(), 6);
  EXPECT_EQ(rig.game.count<o_shield>(), 2);
  EXPECT_EQ(rig.game.nth<o_cooldown>(1)->remaining(), 300);
  rig.step(30);
  // Badges stand in a column 120 apart from 140 down, so the fifth is at 620.
  EXPECT_EQ(rig.game.nth<o_cooldown>(4)->position, (Vec2{72, 140 + 4 * 120}));

  // With the two before, these would make seven holes, but only three are left, and the badges
  // stop at eight.
  for (int more = 0; more < 5; ++more) apply(rig, booster_black_hole);
  EXPECT_EQ(rig.game.count<o_cooldown>(), 8);
  EXPECT_EQ(rig.game.count<o_black_hole>(), 3);
}

TEST(Effects, RepairAddsUpButNeverPastFullLife) {
  const struct {
    // A repair gives 30 and the bonus, counted together with life still pending: 5 + 30 + 60 = 95,
    // while 50 + 30 + 30 is cut to 100.
    int life, pending, bonus, after;
  } cases[] = {{50, 0, 0, 80}, {85, 0, 0, 100}, {50, 30, 0, 100}, {40, 10, 0, 80}, {5, 0, 60, 95}};
  for (const auto& [life, pending, bonus, after] : cases) {
    BoosterRig rig({}, {.save = upgraded(booster_repair, bonus / 20, bonus)});
    rig.base().life = life;
    rig.base().life_plus = pending;
    apply(rig, booster_repair);
    EXPECT_EQ(rig.base().life + rig.base().life_plus, after);
  }
}

TEST(Effects, AWreckTakesNeitherRepairNorAmmunitionButTheRepairIsAnnounced) {
  BoosterRig rig;
  rig.wreck(Place::middle);
  apply(rig, booster_repair);
  EXPECT_TRUE(rig.game.exists<o_booster_text>());
  apply(rig, booster_ammo);
  rig.step(100);
  EXPECT_EQ(rig.base().life, 0);
  EXPECT_EQ(rig.weapon().ammo, 20);
}

TEST(Effects, ANewWeaponTakesOverTheOldOnesAmmunitionAndSevenMore) {
  BoosterRig rig({}, {.save = upgraded(booster_ammo, 2, 10)});
  rig.weapon().ammo = 12;
  for (BoosterType type : {booster_minigun, booster_ammo, booster_laser}) apply(rig, type);
  EXPECT_TRUE(rig.weapon().is<o_laser>());
  // The minigun makes 12 into 19, the ammunition booster adds 5 and its bonus of 10 for 34, and
  // the laser ends at 41.
  EXPECT_EQ(rig.weapon().ammo, 12 + 7 + 15 + 7);
  // Still one weapon for each base, so the replaced ones are gone.
  EXPECT_EQ(rig.game.count<o_weapons>(), 3);
}

TEST(TimeEffects, ASecondDistortionOnlyRenewsAndAFreezeWithinItEndsAtTheSlowPace) {
  BoosterRig rig;
  o_enemy& alien = create_alien(rig.game, alien_doctor, {600, 500});
  apply(rig, booster_slow);
  apply(rig, booster_freeze);
  o_enemy& latecomer = create_alien(rig.game, alien_doctor, {900, 500});
  rig.step(200);
  EXPECT_EQ(alien.position, (Vec2{600, 500}));
  apply(rig, booster_slow);
  EXPECT_EQ(rig.game.count<o_time_slow>(), 2);
  // This is step 301, one past the end of the freeze, while the distortion renewed at step 200
  // goes on.
  rig.step(101);
  apply(rig, booster_slow);
  // Half of 4.6: three distortions slow an alien no more than one does, also an alien that came
  // during the freeze.
  EXPECT_DOUBLE_EQ(alien.speed, 2.3);
  EXPECT_DOUBLE_EQ(latecomer.speed, 2.3);
  // The last distortion began at step 301 and lasts 300 steps; 21 more let its overlay go too.
  rig.step(321);
  EXPECT_DOUBLE_EQ(alien.speed, 4.6);
  EXPECT_FALSE(rig.game.exists<TimeOverlay>());
}

TEST(TimeEffects, AMissileStaysFrozenWhenTheDistortionEndsFirst) {
  BoosterRig rig;
  apply(rig, booster_slow);
  // The distortion has 20 steps left when the freeze begins, so it ends while the missile stands
  // still.
  rig.step(280);
  const auto& missile = rig.missile({1000, 100}, {1000, 1300});
  apply(rig, booster_freeze);
  rig.step(299);
  EXPECT_EQ(missile.position, (Vec2{1000, 100}));
  rig.step();
  // The missile was made in slow time but starts at its full speed, since only the freeze was left
  // to end.
  EXPECT_EQ(missile.speed, 14);
}

TEST(TimeEffects, WhenTheConfusionEndsAMissileHuntingAShipFliesOnAndSparesIt) {
  BoosterRig rig;
  apply(rig, booster_chaos);
  rig.step(290);
  o_enemy& shooter = rig.hovering(alien_basic, {400, 300});
  // A handle can be tested after the ship's death, where a plain reference could not.
  const Handle victim = rig.hovering(alien_basic, {1000, 300});
  const int life = victim->life;
  rig.game.create<o_alien_basic_missile>(shooter.position, plain_missiles, &shooter).hunt(*victim);
  // The missile sets off with 10 steps of confusion left and is still on its way when they are
  // over.
  EXPECT_EQ(rig.step_until([&] { return !rig.level().chaos; }), 10);
  rig.step(100);
  ASSERT_TRUE(victim);
  EXPECT_EQ(victim->life, life);
}

TEST(Shield, StopsMissilesAndCrystalsFromEverySide) {
  for (Vec2 display : every_display) {
    BoosterRig rig({}, {.display = display});
    apply(rig, booster_shield);
    const Vec2 base = rig.base().position;
    for (double side = 0; side <= 180; side += 15) {
      // The growing distance spreads the arrivals: the missile from 0 degrees starts 400 away, the
      // one from 180 degrees 580.
      rig.missile(base + heading(side, 400 + side), base);
      auto& crystal = rig.game.create<o_alien_freeze_missile>(base + heading(side, 400));
      crystal.direction = crystal.direction_to(base);
    }
    rig.step(80);
    EXPECT_FALSE(rig.game.exists<o_hostile_projectiles>());
    EXPECT_EQ(rig.base().life - rig.base().life_left, 100);
  }
}

TEST(Shield, StopsADemolisherForItsPointsAndASolarRaysBeam) {
  BoosterRig rig({}, {.save = upgraded(booster_shield, 3, 6)});
  apply(rig, booster_shield);
  rig.hovering(alien_bomber, {1024, 900});
  rig.hovering(alien_laser, {1024, 400});
  // At this upgrade the shield lasts 300 + 6 * 60 = 660 steps, so it still stands here and is gone
  // after the next 200, when the beam gets through.
  rig.step(600);
  EXPECT_EQ(rig.bar().score, 260);
  EXPECT_EQ(rig.base().life, 100);
  rig.step(200);
  EXPECT_LT(rig.base().life, 100);
}

TEST(Turret, DownsEachMissileWithOneBulletAndASecondReplacesIt) {
  BoosterRig rig;
  apply(rig, booster_turret);
  apply(rig, booster_turret);
  EXPECT_EQ(rig.game.count<o_base_turret>(), 1);
  for (double x : {600, 1100, 1500}) {
    rig.missile({x, 600}, rig.base().position);
    rig.step(70);
  }
  EXPECT_EQ(rig.mixer.times_played(sd_bullet), 3);
  EXPECT_EQ(rig.base().life, 100);
}

TEST(Armageddon, TheChainGrowsWithItsBonusAndEndsAlsoOnAnOddOne) {
  // The chain has 11 blasts and the bonus. An odd bonus is rounded up, as 13.5 gives 14, and a
  // negative one still leaves a single blast.
  for (const auto& [bonus, blasts] : {std::pair{0.0, 11}, {10, 21}, {20, 31}, {2.5, 14}, {-30, 1}}) {
    BoosterRig rig({}, {.save = upgraded(booster_armageddon, 2, bonus)});
    apply(rig, booster_armageddon);
    rig.step(10);
    rig.pause_for(100);
    rig.step(200);
    int bangs = 0;
    // A blast can sound in three ways, so only the sum of all three tells their number.
    for (auto* bang : {&sd_explosion_1, &sd_explosion_2, &sd_explosion_3})
      bangs += rig.mixer.times_played(*bang);
    EXPECT_EQ(bangs, blasts);
  }
}

TEST(Armageddon, ItsKillsScoreButDropNothingAndOnlyABlastsAreCounted) {
  for (int level : {0, 3}) {
    BoosterRig rig({}, {.save = upgraded(booster_armageddon, level, 10 * level)});
    rig.bar().level = 20;
    for (int i = 0; i < 20; ++i) rig.hovering(alien_durable, {1024, 660});
    rig.missile({1024, 660}, rig.base().position);
    apply(rig, booster_armageddon);
    rig.step(5);
    EXPECT_EQ(rig.bar().score, 20 * 200);
    // The kills count towards this progress only without the upgrade, although the score is the
    // same at both levels.
    EXPECT_EQ(rig.game.progress.ac_nu_count, level == 0 ? 20 : 0);
    EXPECT_EQ(rig.game.exists<o_cooldown>(), level == 0);
    EXPECT_FALSE((rig.game.exists<o_powerup_parent, o_hostile_projectiles>()));
  }
}

// Wrecks the base first, as a robot is refused by a living one, and returns once the walk is over
// and the repair has begun. The robot leaves the game later, so a caller that outlasts him should
// hold a Handle.
o_robot_walk& robot_at_work(BoosterRig& rig, Place place) {
  rig.wreck(place);
  apply(rig, booster_robot, place);
  o_robot_walk& robot = rig.the<o_robot_walk>();
  rig.step_until([&] { return robot.repairing(); });
  return robot;
}

TEST(Robot, RebuildsABaseFasterWithEachUpgradeAndWalksOff) {
  for (int level = 0; level <= 3; ++level) {
    BoosterRig rig(
        {}, {.display = every_display[level % 3], .save = upgraded(booster_robot, level, level / 2.0)});
    const Place place = static_cast<Place>(level % 3);
    const o_base& base = rig.base(place);
    robot_at_work(rig, place);
    rig.step(60);
    rig.pause_for(700);
    rig.step(60);
    // After 120 steps of work, the pause not counted, level 0 has given 20 and level 3 has given
    // 50. Part of it may still wait in life_plus.
    EXPECT_EQ(base.life + base.life_plus, 20 + 10 * level);
    EXPECT_FALSE(base.dead);
    EXPECT_GT(rig.step_until([&] { return !rig.game.exists<o_robot_walk>(); }), 0);
    EXPECT_GE(base.life, 99);
  }
}

TEST(Robot, DrawsTheMissilesAndOneEndsHim) {
  BoosterRig rig;
  // The position is copied, because the robot is gone by the end of the test.
  const Vec2 stand = robot_at_work(rig, Place::right).position;
  rig.step(60);
  rig.base(Place::left).life = rig.base(Place::middle).life = 0;
  const auto& missile = rig.game.create<o_alien_basic_missile>({1200, 900});
  // No direction was set here: the missile has aimed itself at the robot on creation.
  EXPECT_EQ(missile.direction, missile.direction_to(stand));
  rig.step(100);
  EXPECT_FALSE(rig.game.exists<o_robot_walk>());
  EXPECT_GT(rig.base(Place::right).life, 10);
}

TEST(Robot, HisShieldStopsEveryMissileAndGoesWithHim) {
  for (Vec2 display : every_display) {
    SaveValues save = upgraded(booster_shield, 3, 6);
    // Merging keeps both sets of entries, as the keys contain the number of the type.
    save.merge(upgraded(booster_robot, 3, 1.5));
    BoosterRig rig({{booster_shield, 1}}, {.display = display, .save = save});
    const Handle<o_robot_walk> robot = robot_at_work(rig, Place::right);
    rig.tap_slot(0);
    rig.tap(robot->position);
    ASSERT_TRUE(rig.the<o_shield>().robot);
    for (double side = 90; side <= 170; side += 4) {
      // The 21 missiles start from 290 to 370 away, so they arrive one after another.
      rig.missile(robot->position + heading(side, 200 + side), robot->position);
    }
    rig.step(60);
    ASSERT_TRUE(robot);
    rig.step_until([&] { return !robot->repairing(); });
    rig.step(20);
    // The shield would last 660 steps, but it ends with the robot's work, and its badge with it.
    EXPECT_FALSE((rig.game.exists<o_shield, o_cooldown>()));
  }
}

TEST(Robot, AShieldDroppedOnHimWhileHeWalksGoesAlong) {
  BoosterRig rig({{booster_shield, 1}});
  rig.wreck(Place::left);
  apply(rig, booster_robot, Place::left);
  rig.step(70);
  const o_robot_walk& robot = rig.the<o_robot_walk>();
  rig.drag(rig.slot(0).position, robot.position, 3);
  rig.step(50);
  // The shield keeps 10 to the left of him, so it has moved along since it was dropped.
  EXPECT_EQ(rig.the<o_shield>().position, robot.position - Vec2(10, 0));
}

}  // namespace
}  // namespace tessaryn
