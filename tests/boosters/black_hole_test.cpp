/*
 * Opens black holes among aliens, shots, pick-ups and a dragged booster, and checks what is
 * swallowed, what it scores and what is let go. The tests create o_black_hole directly, without
 * using a booster, and some set its open_time to choose the moment of closing. Things caught stay
 * in the game for a while, marked as sucked, before they vanish.
 */
#include "boosters/black_hole.h"

#include <gtest/gtest.h>

#include "battle/rockets.h"
#include "boosters/bonus_pack.h"
#include "boosters/booster_rig.h"
#include "boosters/capsule.h"
#include "boosters/drop_bans.h"

namespace tessaryn {
namespace {

constexpr Vec2 centre{1024, 627};

TEST(BlackHole, SwallowsEveryKindOfAlienForItsPointsOnceAndNothingDrops) {
  for (Vec2 display : every_display) {
    // It closes before the spirals end, and after.
    for (int open_steps : {60, 360}) {
      BoosterRig rig({}, {.display = display});
      const Layout& layout = rig.game.layout;
      rig.bar().level = 10;
      rig.game.create<o_black_hole>(layout.f(centre)).open_time.set(open_steps);
      double points = 0;
      for (int kind = 0; kind < 16; ++kind) {
        // Sixteen kinds, 22.5 degrees apart, make a full circle around the hole, all at the same
        // distance.
        const Vec2 at = layout.f(centre + heading(kind * 22.5, 340));
        points += create_alien(rig.game, static_cast<AlienKind>(kind), at).stats().points;
      }
      rig.step(open_steps + 72);
      EXPECT_FALSE((rig.game.exists<o_enemy, o_powerup_parent, o_black_hole, o_black_hole_end>()));
      // The sum was taken from the aliens' own stats, so a kill scored twice or missed would show
      // here.
      EXPECT_EQ(rig.bar().score, points);
      EXPECT_EQ(rig.game.progress.ac_bh_count, 16);
      EXPECT_EQ(rig.game.view(0).offset, Vec2{});
    }
  }
}

TEST(BlackHole, SwallowsShotsMissilesAndPickUps) {
  BoosterRig rig;
  rig.game.create<o_black_hole>(centre);
  rig.tap({1024, 100});
  rig.missile({1024, 100}, rig.base().position);
  rig.game.create<o_powerup>(centre + Vec2{350, 0});
  rig.game.create<o_bonus_pack>(centre - Vec2{350, 0});
  rig.game.create<o_booster>(centre - Vec2{0, 300}, booster_laser);
  rig.step(80);
  // The five are the rocket from the tap, the missile, the capsule, the bonus pack and the
  // booster.
  EXPECT_EQ(rig.game.count<Flyer>(), 5);
  EXPECT_FALSE(rig.game.first<Flyer>([](const Flyer& thing) { return !thing.sucked; }));
  // A booster that is being swallowed no longer counts as held.
  EXPECT_EQ(hold_count(rig.game, booster_laser), 0);
  rig.pause_for(50);
  rig.step(350);
  EXPECT_FALSE(rig.game.exists<Flyer>());
  EXPECT_EQ(rig.base().life, 100);
}

TEST(BlackHole, TearsADraggedBoosterFromTheFinger) {
  BoosterRig rig({{booster_ammo, 1}});
  rig.game.create<o_black_hole>(centre);
  rig.press(rig.slot(0).position);
  rig.move(centre + Vec2{0, 400});
  EXPECT_FALSE(rig.hand().dragged);
  rig.release(rig.base().position);
  rig.step(200);
  EXPECT_TRUE(rig.slot(0).is_free());
  // The release over the base comes too late: the booster is lost, and the ammunition stays at 20.
  EXPECT_EQ(rig.weapon().ammo, 20);
}

TEST(BlackHole, WhatItLetsGoFliesOnAtThePaceOfTheTime) {
  for (bool frozen : {false, true}) {
    BoosterRig rig;
    // The hole closes after two steps, while the alien and the capsule are still far from its
    // centre.
    rig.game.create<o_black_hole>(centre).open_time.set(2);
    const o_enemy& alien = create_alien(rig.game, alien_doctor, centre + Vec2{490, 0});
    const o_powerup& capsule = rig.game.create<o_powerup>(centre - Vec2{470, 0});
    if (frozen) rig.level().sc_freeze();
    rig.step(3);
    // The doctor's usual speed is 4.6; in frozen time it must be let go at 0 and not at its old
    // speed.
    EXPECT_DOUBLE_EQ(alien.speed, frozen ? 0 : 4.6);
    EXPECT_TRUE(capsule.on_path());
  }
}

}  // namespace
}  // namespace tessaryn
