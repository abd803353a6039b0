/*
 * Checks how boosters find, fill and leave the slots at the screen's edge, from a starting loadout
 * or from drops in the sky. A drop picks its slot when it is created, and the slot's stack counts
 * it from then on, while the badge and the landing sound wait until it arrives. The tests
 * therefore read some results at once and others only after enough steps for the flight. A drop
 * that no slot can take turns into a bonus pack.
 */
#include <gtest/gtest.h>

#include "battle/panels/first_sight.h"
#include "boosters/armageddon.h"
#include "boosters/bonus_pack.h"
#include "boosters/booster_rig.h"
#include "boosters/drop_bans.h"

namespace tessaryn {
namespace {

constexpr Vec2 sky{700, 400};

TEST(Slots, AnyLoadoutStartsInItsOwnSlots) {
  // A fixed seed, so the 60 loadouts are the same in every run and a failure can be repeated.
  Random dice(5);
  for (int round = 0; round < 60; ++round) {
    std::vector<StartBox> boxes(slot_count);
    PerBooster<int> loaded;
    for (StartBox& box : boxes) {
      // A roll of 0 leaves the box without a type, so that gaps between filled slots are tried
      // too.
      if (dice.integer(0, 4) == 0) continue;
      box.type = dice.pick(booster_types);
      box.units = dice.integer(1, booster_info[*box.type].cap());
      // Several boxes can draw the same type, so the units are summed by type for the comparison
      // with hold_count below.
      loaded[*box.type] += box.units;
    }
    BoosterRig rig(boxes, {.display = every_display[round % 3], .save = {{"TutorialB2", 0}}});

    for (int num = 0; num < slot_count; ++num) {
      EXPECT_EQ(rig.slot(num).num, num);
      EXPECT_EQ(rig.slot(num).booster_type(), boxes[num].type);
      EXPECT_EQ(rig.slot(num).stack(), boxes[num].units);
      EXPECT_EQ(rig.slot(num).shown(), boxes[num].type.has_value());
    }
    for (BoosterType type : booster_types) EXPECT_EQ(hold_count(rig.game, type), loaded[type]);
    // The save marks a booster card as not yet seen, and still a loadout must bring up neither a
    // card nor a pack.
    EXPECT_FALSE((rig.game.exists<o_bonus_pack, o_tutorial_panel>()));
    // Boosters that are there from the start have not arrived, so the sounds of appearing and
    // landing stay silent.
    EXPECT_EQ(rig.mixer.times_played(sd_appear) + rig.mixer.times_played(sd_booster_land), 0);
  }
}

TEST(Slots, DropsFillTheirOwnSideFirstAndLand) {
  for (Vec2 display : every_display) {
    BoosterRig rig({}, {.display = display});
    const Vec2 start{rig.slot(4).position.x, 200};
    int type = 0;
    // From below slot 4 the order is the slot itself, its neighbours 5 and 3, and then the other
    // side from 2 down to 0.
    for (int num : {4, 5, 3, 2, 1, 0}) {
      // Each drop has a type of its own, so none can join a stack. All six are created before any
      // step, so a slot must count as taken while its booster is still in flight.
      EXPECT_EQ(rig.game.create<o_booster>(start, booster_types[type++]).near_booster->num, num);
    }
    rig.step(160);
    for (int num = 0; num < slot_count; ++num) EXPECT_TRUE(rig.slot(num).shown());
    EXPECT_EQ(rig.mixer.times_played(sd_booster_approach), 6);
    EXPECT_EQ(rig.mixer.times_played(sd_booster_land), 6);
  }
}

TEST(Slots, TheBadgeCountsAUnitOnceItHasLandedAndAFullSlotIsPassedOver) {
  BoosterRig rig({{booster_slow, 8}});
  // The first drop brings slot 0 from 8 to its cap of 9 while still in the air, which is why the
  // second one is sent to slot 1.
  rig.game.create<o_booster>(sky, booster_slow);
  EXPECT_EQ(rig.game.create<o_booster>(sky, booster_slow).near_booster->num, 1);
  rig.step(20);
  // Twenty steps in, the unit is still flying, so the badge shows the old number although the slot
  // is already full.
  EXPECT_TRUE(rig.frame().drawn("8"));
  rig.step(120);
  EXPECT_TRUE(rig.frame().drawn("9"));
  EXPECT_TRUE(rig.frame().drawn("Full"));
  rig.tap_slot(0);
  rig.step(20);
  EXPECT_FALSE(rig.frame().drawn("Full"));
}

TEST(Slots, WithEverySlotTakenADropJoinsOneWithRoomOrBecomesAPack) {
  std::vector<StartBox> boxes(slot_count, {booster_plasma, 3});
  boxes[2] = {booster_robot, 8};
  BoosterRig rig(boxes);

  rig.game.create<o_booster>(sky, booster_laser);
  // Every slot is taken, none holds a laser, and a drop with a given type may not change it, so it
  // becomes a pack.
  EXPECT_EQ(rig.game.count<o_bonus_pack>(), 1) << "a Merchant's booster keeps its type";
  rig.game.create<o_booster>(sky);
  // A drop without a given type adapts to the only slot with room, as three plasmas already fill
  // theirs.
  EXPECT_EQ(rig.slot(2).stack(), 9);
  rig.game.create<o_booster>(sky);
  EXPECT_EQ(rig.game.count<o_bonus_pack>(), 2);
  // Each unit is an instance: five slots of 3 and one of 9 make 24, so neither pack left a booster
  // behind.
  EXPECT_EQ(rig.game.count<o_booster>(), 24);
}

TEST(Slots, MountedWeaponsLowerTheCapAndCountTowardTheBan) {
  BoosterRig rig({{booster_laser, 3}});
  rig.use_on(0, Place::left);
  rig.use_on(0, Place::middle);
  // One laser is left in the slot and two are mounted. The cap of 3 less the 2 mounted is 1, so a
  // single unit fills it.
  EXPECT_TRUE(rig.slot(0).full());
  EXPECT_TRUE(sc_ban_check(rig.game, booster_laser));
  // The third laser goes to a place that already has one, so held and mounted together fall from 3
  // to 2 and the ban ends.
  rig.use_on(0, Place::middle);
  EXPECT_FALSE(sc_ban_check(rig.game, booster_laser));
}

TEST(Slots, ABannedDrawBecomesTheLastTypeThatMayDrop) {
  BoosterRig rig({{booster_black_hole, 3}});
  PerBooster<int> drops;
  for (int i = 0; i < 600; ++i) {
    o_booster& booster = rig.game.create<o_booster>(sky);
    ++drops[booster.booster_type];
    // Destroyed at once, so that the stacks never fill up and change what the next draw may be.
    booster.destroy();
  }
  for (BoosterType type : booster_types) EXPECT_EQ(drops[type] > 0, type <= booster_laser);
  // Draws of the banned types all fall to the laser, which raises its share to a third: 200 of
  // 600, with a margin of over three standard deviations.
  EXPECT_NEAR(drops[booster_laser], 200, 40);
}

TEST(Slots, TheFirstDropIsAmmunitionWhoseCardWaitsOutANuke) {
  BoosterRig rig({}, {.save = {{"TutorialB1", 0}}});
  rig.game.create<o_nuke>({});
  EXPECT_EQ(rig.game.create<o_booster>(sky).booster_type, booster_ammo);
  // The nuke holds the card back, and the save must not note a card that has not been shown.
  EXPECT_EQ(rig.saved("TutorialB1"), 0);

  rig.step_until([&] { return !rig.game.exists<o_nuke>(); });
  const o_booster& second = rig.game.create<o_booster>(sky);
  rig.step(30);
  EXPECT_EQ(rig.the<o_tutorial_panel>().sighting, Sighting(booster_ammo));
  EXPECT_EQ(rig.saved("TutorialB1"), 1);
  // The second drop has not moved in 30 steps because the card that came with it stops the battle.
  EXPECT_EQ(second.position, sky);
}

}  // namespace
}  // namespace tessaryn
