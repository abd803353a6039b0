/*
 * Runs waves of aliens and checks what comes, when it comes and what the end of a wave brings.
 * Tests choose a wave with start_wave and hand the rig to clear_wave, which destroys the aliens
 * without a shot until the bar's level rises. The rig is then in the next wave, so a second call
 * clears that one.
 */
#include <gtest/gtest.h>

#include "harness/battle_rig.h"

namespace tessaryn {
namespace {

using enum AlienKind;

// Removes every alien as it comes, scored, until the wave is over; and tells what came.
std::map<AlienKind, int> clear_wave(BattleRig& rig) {
  std::map<AlienKind, int> came;
  const int wave = rig.bar().level;
  const int steps = rig.step_until(
      [&] {
        for (o_enemy& alien : rig.game.all<o_enemy>()) {
          ++came[alien.kind];
          alien.score_and_destroy();
        }
        return rig.bar().level > wave;
      },
      20000);
  // A count of -1 means that the level had not risen after 20000 steps; the test then fails but
  // still gets its map.
  EXPECT_NE(steps, -1) << "wave " << wave << " stalled";
  return came;
}

TEST(Waves, TheClockWaitsForTheBarAndTheFirstScoutForTheBreak) {
  Rig rig({.screen = Screen::level, .save = veteran_save()});
  const o_level& level = rig.the<o_level>();
  rig.step_until([&] { return level.clock_started(); });
  EXPECT_TRUE(rig.the<o_levelbar>().landed());
  // The clock has made just one step when the landed bar lets it start, so the 119 below is
  // counted from the landing.
  EXPECT_EQ(level.step_count, 1);
  rig.step_until([&] { return rig.game.exists<o_enemy>(); });
  EXPECT_EQ(level.step_count, 119);
}

TEST(Waves, EachSendsFiveAliensANumberOfItsOwnKinds) {
  struct Case {
    int wave;
    std::set<AlienKind> kinds;
    int bonus_aliens;
  };
  for (const Case& c : std::initializer_list<Case>{
           {1, {alien_basic}, 0},
           {2, {alien_basic}, 1},
           {3, {alien_basic, alien_fast}, 0},
           {7, {alien_basic, alien_fast, alien_durable}, 0},
           {15, {alien_fast, alien_shield}, 1},
           {23, {alien_fast, alien_freezer}, 1},
           {40, {alien_fast, alien_laser}, 1},
       }) {
    BattleRig rig;
    rig.start_wave(c.wave);
    std::set<AlienKind> kinds;
    int fighters = 0;
    int bonus_aliens = 0;
    for (auto [kind, number] : clear_wave(rig)) {
      // Bonus aliens come on top of the wave's own number, so they are counted apart and their
      // kinds are left out of the set.
      const bool bonus = alien_table[kind].role == Role::bonus;
      (bonus ? bonus_aliens : fighters) += number;
      if (!bonus) kinds.insert(kind);
    }
    EXPECT_EQ(kinds, c.kinds) << c.wave;
    // Wave 7, for example, must bring 35 fighters, however they divide among its three kinds.
    EXPECT_EQ(fighters, 5 * c.wave);
    EXPECT_EQ(bonus_aliens, c.bonus_aliens) << c.wave;
  }
}

TEST(Waves, TheEndReloadsTheLivingBasesAndGivesABreak) {
  for (auto [wave, rest] : {std::pair{1, 220}, {4, 300}}) {
    BattleRig rig;
    rig.base(Place::left).life = 0;
    rig.start_wave(wave);
    clear_wave(rig);
    EXPECT_EQ(rig.weapon(Place::left).ammo, 20);
    // A living base ends wave 1 with 22 and wave 4 with 25, while the dead left one stays at its
    // first 20.
    EXPECT_EQ(rig.weapon(Place::right).ammo, 20 + wave + 1);
    EXPECT_EQ(rig.level().break_end.remaining(), rest);
  }
}

TEST(Waves, TheEighthChangesTheTrackAndAPauseBetweenLeavesOnlyOneAudible) {
  BattleRig rig;
  rig.start_wave(7);
  clear_wave(rig);
  rig.pause().stop_battle();
  rig.step(100);
  EXPECT_FALSE(rig.mixer.is_playing(mu_level2));
  rig.game.audio.fade_music(1);
  rig.pause().sc_resume();
  rig.step(30);
  EXPECT_EQ(rig.mixer.loop_of(mu_level2)->gain, 1);
  // The old loop still exists after the change, so its gain tells that it is silent.
  EXPECT_EQ(rig.mixer.loop_of(mu_level)->gain, 0);
}

TEST(Waves, TheAchievementComesWithTheEndOfTheTwentyFifth) {
  BattleRig rig;
  rig.start_wave(24);
  clear_wave(rig);
  EXPECT_TRUE(rig.services.achievements.empty());
  // This second call plays wave 25, which follows on from the 24th.
  clear_wave(rig);
  EXPECT_EQ(rig.services.achievements, std::vector<std::string>{"ac_level"});
}

TEST(Waves, AnAlienThatLeavesBelowTheRoomIsSentAgain) {
  BattleRig rig;
  rig.start_wave(1);
  rig.hovering(alien_basic, {500, 1800});
  rig.step();
  EXPECT_FALSE(rig.game.exists<o_enemy>());
  EXPECT_EQ(clear_wave(rig)[alien_basic], 5);
  // Five aliens at 100 points each: the one that left below gave none.
  EXPECT_EQ(rig.bar().score, 500);
}

}  // namespace
}  // namespace tessaryn
