/*
 * Follows the freezer from launching a crystal to the ice that silences a base. Crystals are
 * created directly or launched by a hovering ship, while the ice tests call freeze_over() and skip
 * the flight. The base's freeze flag and the number of o_ice objects are read together, since one
 * layer of ice has to give way to the next without a gap or a double.
 */
#include "aliens/freezer.h"

#include <gtest/gtest.h>

#include "aliens/explosions.h"
#include "aliens/ice.h"
#include "battle/rockets.h"
#include "harness/battle_rig.h"

namespace tessaryn {
namespace {

constexpr Vec2 overhead{1024, 500};

// Leaves the crystal no other base to go for.
void keep_only_middle_base(BattleRig& rig) { rig.base(Place::left).life = rig.base(Place::right).life = 0; }

TEST(Freezer, LaunchesEvery400StepsAndSkipsALaunchWhenConfused) {
  BattleRig rig;
  rig.hovering(AlienKind::alien_freezer, overhead);
  rig.level().chaos = true;
  rig.step(410);
  rig.level().chaos = false;
  // The launch due at step 400 falls into the confusion and is dropped, not postponed: 410 + 390 =
  // 800, the second multiple of 400.
  EXPECT_EQ(rig.step_until([&] { return rig.game.exists<o_alien_freeze_missile>(); }), 390);
}

TEST(Freezer, ACrystalCostsTenPointsAndSilencesTheBaseFor460UnpausedSteps) {
  BattleRig rig;
  keep_only_middle_base(rig);
  rig.game.create<o_alien_freeze_missile>(overhead);
  rig.step_until([&] { return rig.base().freeze; });
  rig.tap(overhead);
  // With both other bases dead, no neighbour can fire in place of the frozen one, so a missing
  // rocket proves the silence.
  EXPECT_FALSE(rig.game.exists<o_rocket>());
  rig.pause().stop_battle();
  // Longer than the whole freeze of 460, so if paused steps counted, the base would already be
  // free on resuming.
  rig.step(500);
  rig.pause().sc_resume();
  EXPECT_NEAR(rig.step_until([&] { return !rig.base().freeze; }) + 2, 460, 1);
  EXPECT_EQ(rig.base().life, 90);
  EXPECT_FALSE(rig.game.exists<o_ice>());
}

TEST(Freezer, ARocketShattersACrystal) {
  for (Vec2 display : every_display) {
    BattleRig rig({.display = display});
    keep_only_middle_base(rig);
    const Vec2 start{rig.base().position.x, 200};
    rig.game.create<o_alien_freeze_missile>(start);
    rig.tap(start);
    rig.step_until([&] { return rig.game.exists<o_ice_explosion>(); });
    EXPECT_TRUE(rig.game.exists<o_explosion>());
    EXPECT_FALSE(rig.base().freeze);
  }
}

TEST(Ice, NineTapsBreakItAndTapsOnAFadingStageCountForTheNextOnly) {
  for (Vec2 display : every_display) {
    BattleRig rig({.display = display});
    freeze_over(rig.base());
    const Vec2 on_the_ice = rig.base().position + Vec2{0, 40};
    // Tapping without a wait makes some taps land while a stage is still fading. Eight must leave
    // one layer and a frozen base; the ninth frees it.
    for (int tap = 0; tap < 8; ++tap) rig.tap(on_the_ice);
    rig.step(30);
    EXPECT_EQ(rig.game.count<o_ice>(), 1);
    EXPECT_TRUE(rig.base().freeze);
    rig.tap(on_the_ice);
    rig.step(10);
    EXPECT_FALSE(rig.base().freeze);
    EXPECT_EQ(rig.mixer.times_played(sd_unfreeze), 9);
  }
}

TEST(Ice, AStageBrokenJustBeforeItsTimeHasOneSuccessor) {
  BattleRig rig;
  freeze_over(rig.base());
  // Stops shortly before the stage would run out by itself. The taps break it first, and the 20
  // steps after them pass its natural end, which must not add a second successor.
  rig.step(142);
  for (int tap = 0; tap < 3; ++tap) rig.tap(rig.base().position);
  rig.step(20);
  EXPECT_EQ(rig.game.count<o_ice>(), 1);
}

TEST(Ice, ASecondCrystalStartsItAgainWheneverItComes) {
  // The delays reach from early in the freeze to 5 steps before its end. The left base, frozen
  // once at the start, shows that restarting one base does not prolong the other.
  for (int delay : {50, 155, 200, 305, 455}) {
    BattleRig rig;
    freeze_over(rig.base(Place::left));
    freeze_over(rig.base());
    rig.step(delay);
    freeze_over(rig.base());
    EXPECT_NEAR(rig.step_until([&] { return !rig.base().freeze; }), 460, 1) << delay;
    EXPECT_FALSE(rig.base(Place::left).freeze);
  }
}

}  // namespace
}  // namespace tessaryn
