/*
 * Plays the interlude scenes of a battle and checks when they start, where their actors stand and
 * that a pause holds them still. Most tests build a BattleRig, start a scene with start_interlude
 * and step the rig until no Actor exists, reading -1 from step_until as a scene that did not end
 * in time. A pause is put in the middle by a shared helper, which compares the actors' places
 * before and after it. Seeds and displays vary so that scenes are seen from both sides.
 */
#include <gtest/gtest.h>

#include "battle/interludes/beacon.h"
#include "battle/interludes/chase.h"
#include "battle/interludes/tractor.h"
#include "battle/panels/panel_buttons.h"
#include "harness/battle_rig.h"

namespace tessaryn {
namespace {

constexpr int longest_scene = 1400;

int play_out(BattleRig& rig) {
  return rig.step_until([&] { return !rig.game.exists<Actor>(); }, longest_scene);
}

// Pauses for a while, checks that no actor has moved on, and resumes.
void interrupt(BattleRig& rig) {
  rig.pause().stop_battle();
  rig.step(2);
  // Handles rather than references, so that an actor that vanished during the pause shows as an
  // empty handle.
  std::vector<std::pair<Handle<Actor>, Vec2>> places;
  for (Actor& actor : rig.game.all<Actor>()) {
    // Bullet impacts are left out, so they may end while the battle is paused.
    if (!actor.is<o_bullet_impact>()) places.emplace_back(actor, actor.position);
  }
  rig.step(100);
  for (const auto& [actor, place] : places) {
    ASSERT_TRUE(actor);
    EXPECT_EQ(actor->position, place);
  }
  rig.pause().sc_resume();
}

TEST(Interludes, OnlyEveryFifthWaveBeginsWithOne) {
  for (int wave : {3, 4, 5, 9}) {
    BattleRig rig;
    rig.bar().level = wave;
    // A full quota makes the next step move the level on. From 4 to 5 and from 9 to 10 a scene
    // must start, from 3 to 4 and from 5 to 6 none.
    rig.level().kill_count = rig.level().quota();
    rig.step();
    ASSERT_EQ(rig.bar().level, wave + 1);
    // One actor kind stands for each scene, so the sum is also wrong when two scenes start at
    // once.
    const int scenes =
        rig.game.count<o_alien_running>() + rig.game.count<o_tractor>() + rig.game.count<o_beacon>();
    EXPECT_EQ(scenes, wave == 4 || wave == 9);
  }
}

TEST(Interludes, TheSoldierChasesTheMartianAcrossTheRoomFromEitherSide) {
  std::set<bool> sides;
  for (std::uint64_t seed = 1; seed <= 9; ++seed) {
    BattleRig rig({.display = every_display[seed % 3], .seed = seed});
    start_interlude(rig.game, Interlude::chase);
    rig.step(400);
    const auto& martian = rig.the<o_alien_running>();
    sides.insert(martian.mirrored());
    EXPECT_TRUE(martian.inside_room());
    // The gap is signed: a mirrored martian runs 240 layout units to the right of the soldier, any
    // other 240 to the left.
    EXPECT_NEAR(martian.position.x - rig.the<o_soldier_running>().position.x,
                rig.game.layout.f(martian.mirrored() ? 240 : -240), 1e-6);
    interrupt(rig);
    // Counted after the interruption, so a shot fired during the pause would raise the number.
    EXPECT_EQ(rig.mixer.times_played(sd_bullet), 50);
    EXPECT_NE(play_out(rig), -1);
  }
  EXPECT_EQ(sides.size(), 2u);
}

TEST(Interludes, TheCowLandsSquarelyOnTheTrailerFromEitherSide) {
  std::set<bool> sides;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    BattleRig rig({.display = every_display[seed % 3], .seed = seed});
    start_interlude(rig.game, Interlude::abduction);
    // The flying cow is gone once it lands, so its place is noted before each step; the last note
    // is from just before the landing.
    Vec2 last_in_the_air;
    for (; rig.game.exists<o_cow_abducted>(); rig.step())
      last_in_the_air = rig.the<o_cow_abducted>().position;
    rig.step();
    const auto& cow = rig.the<o_cow>();
    sides.insert(cow.mirrored());
    EXPECT_LT(distance(cow.position, last_in_the_air), rig.game.layout.f(40));
    EXPECT_NE(play_out(rig), -1);
  }
  EXPECT_EQ(sides.size(), 2u);
}

TEST(Interludes, TheAbductionSurvivesAPauseAtAnyMoment) {
  // Tries moments 0 to 45 one by one, then every sixth up to 129.
  for (int moment = 0; moment < 130; moment += moment < 45 ? 1 : 6) {
    SCOPED_TRACE(moment);
    BattleRig rig;
    start_interlude(rig.game, Interlude::abduction);
    rig.step_until([&] { return rig.the<o_driver>().in_form(); });
    rig.step(moment);
    interrupt(rig);
    EXPECT_NE(rig.step_until([&] { return rig.game.exists<o_cow>(); }), -1);
    EXPECT_NE(play_out(rig), -1);
    // The blast on the saucer may pick the gun's sound.
    EXPECT_LE(rig.mixer.times_played(sd_explosion_3), 2);
  }
}

TEST(Interludes, ACowThatMissesLeavesNothingBehind) {
  BattleRig rig;
  start_interlude(rig.game, Interlude::abduction);
  rig.step_until([&] { return rig.the<o_abductor>().hit(); });
  // The faster tractor pulls its trailer out from under the cow.
  rig.the<o_tractor>().speed *= 3;
  EXPECT_NE(play_out(rig), -1);
}

TEST(Interludes, TheBeaconStandsForTenSecondsOfPlay) {
  BattleRig rig({.display = display_169_m});
  start_interlude(rig.game, Interlude::beacon);
  rig.step(100);
  EXPECT_DOUBLE_EQ(rig.the<o_beacon>().scale.x, 0.7);
  interrupt(rig);
  // The 102 steps inside the interruption do not count: 100 before it and about 540 after make
  // about 640.
  EXPECT_NEAR(play_out(rig), 540, 1);
}

}  // namespace
}  // namespace tessaryn
