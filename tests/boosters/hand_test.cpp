/*
 * Drives the booster slots with presses, moves, taps and drags, and checks when a booster is used,
 * refused or returned. A tap on a slot selects a booster meant for a base, and a second tap
 * chooses the base; other types work at the first tap. A drag lifts the booster out of its slot,
 * and the release decides whether it is used or flies back. BoosterHand holds the selected or
 * dragged booster, and both must be empty again after each use.
 */
#include <gtest/gtest.h>

#include "assets/sprites/boosters.h"
#include "battle/projectile.h"
#include "boosters/booster_rig.h"
#include "boosters/booster_text.h"
#include "boosters/booster_use.h"

namespace tessaryn {
namespace {

TEST(Hand, EveryTypeIsUsedInEveryWayThatItCanBe) {
  for (BoosterType type : booster_types) {
    for (bool dragging : {false, true}) {
      SCOPED_TRACE(booster_info[type].name);
      const int number = static_cast<int>(type);
      BoosterRig rig({{type, 2}}, {.display = every_display[number % 3]});
      rig.base().life = type == booster_robot ? 0 : 50;
      rig.step();

      const bool on_base = booster_info[type].use == BoosterUse::base;
      if (dragging) rig.drag(rig.slot(0).position, rig.base().position);
      else if (on_base) rig.use_on(0, Place::middle);
      else rig.tap_slot(0);

      // A type that needs no base is used only by a tap, so dragging it onto one returns it and
      // leaves the stack at 2.
      const bool used = on_base || !dragging;
      EXPECT_EQ(rig.slot(0).stack(), used ? 1 : 2);
      EXPECT_EQ(rig.saved("Boosters_Used" + std::to_string(number)), used);
      if (used) {
        EXPECT_EQ(rig.the<o_booster_text>().booster_type, type);
      }
      EXPECT_FALSE(rig.hand().dragged || rig.hand().active_booster);
      // The taps and drags meant for boosters must not fire a weapon as well.
      EXPECT_FALSE(rig.game.exists<o_projectiles>());
    }
  }
}

TEST(Hand, ABaseThatCannotTakeABoosterLeavesItInItsSlot) {
  const struct {
    BoosterType type;
    int life;
  } refusals[] = {{booster_repair, 100}, {booster_repair, 0}, {booster_laser, 0}, {booster_robot, 1}};
  // Repair is refused by a full base and by a wreck, a laser by a wreck, and a robot by a base
  // with any life left.
  for (const auto& [type, life] : refusals) {
    BoosterRig rig({{type, 1}});
    for (o_base& base : rig.game.all<o_base>()) base.life = type == booster_repair ? 100 : 50;
    rig.base().life = life;
    rig.use_on(0, Place::middle);
    EXPECT_FALSE(rig.hand().active_booster);
    rig.drag(rig.slot(0).position, rig.base().position);
    // The slot stays hidden while the refused booster flies back to it.
    EXPECT_FALSE(rig.slot(0).shown());
    EXPECT_GT(rig.step_until([&] { return rig.slot(0).shown(); }), 0);
    EXPECT_FALSE(rig.game.exists<o_booster_text>());
  }
}

TEST(Hand, ASelectedBoosterGoesToABaseFromNearItsOutlineButNotFromASlot) {
  BoosterRig rig({{booster_ammo, 1}});
  const Rect outline = rig.base().box();
  rig.tap_slot(0);
  // At 121 from the outline the tap misses the base and cancels the selection; at 119, below, it
  // still counts.
  rig.tap({outline.left - 121, outline.top});
  EXPECT_FALSE(rig.hand().active_booster);

  rig.tap_slot(0);
  // The slot itself lies within reach of the left base, so without this check the next tap would
  // prove nothing.
  ASSERT_LT(rig.base(Place::left).box_distance(rig.slot(0).position), 120);
  rig.tap_slot(0);
  EXPECT_EQ(rig.slot(0).stack(), 1);

  // The second tap on the slot has kept the selection, so this one can still use it: 20 + 5 = 25.
  rig.tap({outline.left - 119, outline.top});
  EXPECT_EQ(rig.weapon().ammo, 25);
}

TEST(Hand, NoBoosterIsUsedUntilAPanelSentOffByTheBackKeyHasSunk) {
  BoosterRig rig({{booster_chaos, 1}, {booster_ammo, 1}});
  rig.hit(Key::back);
  rig.step(30);
  rig.hit(Key::back);
  // The battle goes on already, but the panel is still on its way down and holds the boosters
  // back.
  ASSERT_FALSE(rig.pause().paused);
  rig.tap(rig.slot(0).position);
  rig.drag(rig.slot(1).position, rig.base().position, 2);
  EXPECT_FALSE(rig.game.exists<o_booster_text>());

  rig.step(20);
  rig.tap_slot(0);
  EXPECT_TRUE(rig.level().chaos);
}

TEST(Hand, MarkersShowWhereTheBoosterInHandMayGo) {
  BoosterRig rig({{booster_repair, 1}});
  // Only this damaged base can take a repair, so the marker must stand there and not at the full
  // ones.
  rig.base(Place::right).life = 70;
  rig.tap_slot(0);
  EXPECT_EQ(rig.frame().drawn(s_activate)->position.x, rig.base(Place::right).position.x);
  rig.tap({700, 1250});
  EXPECT_FALSE(rig.frame().drawn(s_activate));

  rig.press(rig.slot(0).position);
  rig.move({700, 900});
  EXPECT_EQ(rig.frame().drawn(s_drop)->position.x, rig.base(Place::right).position.x);
}

TEST(Hand, ATapUsesOneUnitAndASecondTapTooSoonNone) {
  BoosterRig rig({{booster_chaos, 2}});
  rig.tap(rig.slot(0).position);
  EXPECT_FALSE(rig.game.exists<o_booster_use>());
  // This tap follows too closely and takes nothing; ten steps later the same tap takes the last
  // unit.
  rig.tap(rig.slot(0).position, 3);
  EXPECT_EQ(rig.slot(0).stack(), 1);
  rig.step(10);
  rig.tap(rig.slot(0).position, 3);
  EXPECT_TRUE(rig.slot(0).is_free());
  EXPECT_TRUE(rig.game.exists<o_booster_use>());
}

TEST(Hand, ADragAlongTheBarKeepsItsBoosterAndAFlickStillDropsIt) {
  BoosterRig rig({{}, {booster_ammo, 1}, {booster_turret, 1}});
  rig.press(rig.slot(1).position);
  // The finger passes over the turret's slot, which must neither swap the boosters nor lose its
  // own.
  for (double x = rig.slot(1).position.x; x < rig.slot(2).position.x; x += 20) rig.move({x, 1450});
  // The release comes without a move to the base first, as in a quick flick.
  rig.release(rig.base(Place::right).position);
  EXPECT_EQ(rig.weapon(Place::right).ammo, 25);
  EXPECT_EQ(rig.slot(2).stack(), 1);
}

TEST(Hand, ANewBoosterIsCaughtAtOnceAndHangsUntilItIsReadyToFollow) {
  BoosterRig rig;
  o_booster& booster = rig.game.create<o_booster>({700, 900}, booster_ammo);
  rig.press(booster.position);
  rig.move({700, 700});
  ASSERT_TRUE(rig.hand().dragged.is(booster));
  const Vec2 caught_at = booster.position;
  rig.step(3);
  EXPECT_EQ(booster.position, caught_at);

  rig.step(5);
  rig.move({600, 700});
  // Once ready, the booster follows the finger and hangs 2 below it.
  EXPECT_EQ(booster.position, (Vec2{600, 702}));
  rig.release({600, 700});
  EXPECT_GT(rig.step_until([&] { return !booster.flying; }), 0);
}

TEST(Hand, APauseEndsADragAndTheHandIsFreeAfterwards) {
  BoosterRig rig({{booster_ammo, 1}});
  rig.press(rig.slot(0).position);
  rig.move(rig.base().position);
  rig.pause().stop_battle();
  // The finger lifts during the pause, so this release over the base must not use the booster.
  rig.release(rig.base().position);
  rig.pause().sc_resume();
  rig.step(100);
  EXPECT_EQ(rig.weapon().ammo, 20);
  // The booster is back in its slot, and the hand accepts it anew.
  rig.use_on(0, Place::middle);
  EXPECT_EQ(rig.weapon().ammo, 25);
}

TEST(Hand, OnWindowsOnlyAPressOnTheBoosterItselfStartsADrag) {
  for (OperatingSystem system : {OperatingSystem::windows, OperatingSystem::android}) {
    BoosterRig rig({{booster_ammo, 1}}, {.system = system});
    // The press is 90 above the slot's middle, which is near enough for a finger on Android but
    // not for a pointer on Windows.
    rig.press(rig.slot(0).position - Vec2{0, 90});
    rig.move({700, 900});
    EXPECT_EQ(bool(rig.hand().dragged), system == OperatingSystem::android);
  }
}

}  // namespace
}  // namespace tessaryn
