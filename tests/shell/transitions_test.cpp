/*
 * Checks where each transition leads and how long it takes, what the loading room does on the way,
 * and what survives the trip. first_stop makes a transition and waits for the room to change, so
 * consecutive calls form a journey, each starting where the last one stopped. The audio test at
 * the end covers the switches for effects and music.
 */
#include "shell/transitions.h"

#include <gtest/gtest.h>

#include "battle/level.h"
#include "harness/rig.h"

namespace tessaryn {
namespace {

// Where a transition made in the present room leads first.
template <class T>
Screen first_stop(Rig& rig) {
  rig.game.create<T>({});
  const Screen start = rig.game.screen();
  // The wait is for any change of screen, so T has to lead somewhere other than the present room.
  EXPECT_EQ(rig.step_until([&] { return rig.game.screen() != start; }), 20);
  return rig.game.screen();
}

TEST(Transitions, TheStoryIsToldOnlyOnTheFirstPlay) {
  Rig rig({.screen = Screen::main_menu});
  // The order matters: main menu, story1, story2, then back through story1 to the main menu, from
  // where the switched-off story is tried.
  EXPECT_EQ(first_stop<o_transition_out>(rig), Screen::story1);
  EXPECT_EQ(first_stop<o_transition_out>(rig), Screen::story2);
  EXPECT_EQ(first_stop<o_transition_previous>(rig), Screen::story1);
  EXPECT_EQ(first_stop<o_transition_previous>(rig), Screen::main_menu);

  rig.game.story = false;
  EXPECT_EQ(first_stop<o_transition_out>(rig), Screen::loading);
  EXPECT_EQ(rig.game.next_room, Screen::prelevel);
}

TEST(Transitions, TheLoadingRoomKeepsItsScheduleAndCountsItsDots) {
  for (auto [destination, ready] : {std::pair{Screen::prelevel, 60},
                                    {Screen::level, 75},
                                    {Screen::ufopedia, 35},
                                    {Screen::main_menu, 75}}) {
    Rig rig;
    // The first visit of the main menu, right after the logo, has a schedule of its own.
    rig.game.passed_logo = true;
    rig.game.sc_load(destination);
    rig.step(1 + 5);
    EXPECT_TRUE(rig.frame().drawn("Loading."));
    rig.step(7);
    EXPECT_TRUE(rig.frame().drawn("Loading..."));
    // One step enters the room, and 5 + 7 + (ready - 12) add up to ready steps inside it. For
    // prelevel that is 5 + 7 + 48 = 60, after which the text is gone and 10 steps remain.
    rig.step(ready - 12);
    EXPECT_TRUE(rig.frame().texts.empty());
    EXPECT_EQ(rig.step_until_in(destination), 10);
  }
}

TEST(Transitions, GoingToBattleWithALoadedBoxSettlesTheUnloadingHint) {
  // With 0 the second hint must stay open, with 1 it is settled as well, so the loaded value is
  // also the expected one.
  for (double loaded : {0, 1}) {
    Rig rig({.screen = Screen::prelevel, .save = {{"PrelevelTA", loaded}}});
    first_stop<o_transition_out>(rig);
    EXPECT_EQ(rig.saved("PrelevelTB"), loaded);
  }
}

TEST(Transitions, TheUfopediaReturnsToTheSameBattleAndRestartDiscardsIt) {
  Rig rig({.screen = Screen::level, .save = veteran_save()});
  // The combo serves as a mark: 7 after the return means the same battle, 0 after the restart a
  // new one.
  rig.the<o_level>().combo = 7;
  first_stop<o_transition_ufopedia>(rig);
  rig.step_until_in(Screen::ufopedia);
  first_stop<o_transition_out>(rig);
  rig.step_until_in(Screen::level);
  EXPECT_EQ(rig.the<o_level>().combo, 7);
  EXPECT_EQ(rig.mixer.times_played(mu_level), 1);
  EXPECT_TRUE(rig.mixer.is_playing(mu_level));

  // Asked for before the veil of the return has lifted.
  first_stop<o_transition_retry>(rig);
  rig.enter(Screen::level);
  EXPECT_EQ(rig.the<o_level>().combo, 0);
}

TEST(Transitions, TheBonusOfferNeedsALostBattleANetworkAndAVideo) {
  // 0 lacks nothing; 1 to 3 each take away one condition. The main menu stays the final goal in
  // every case, as the offer is only a stop on the way.
  for (int lacking = 0; lacking <= 3; ++lacking) {
    Rig rig({.screen = Screen::level});
    rig.game.run_ended = lacking != 1;
    rig.device.online = lacking != 2;
    rig.advertising.video_ready = lacking != 3;
    EXPECT_EQ(first_stop<o_transition_home>(rig), lacking == 0 ? Screen::bonus_offer : Screen::loading);
    EXPECT_EQ(rig.game.next_room, Screen::main_menu);
  }
}

TEST(Audio, WithTheSwitchesOffEffectsAreDroppedAndTheTrackPlaysSilently) {
  Rig rig;
  Audio& audio = rig.game.audio;
  audio.sound_disable = audio.music_disable = true;
  rig.enter(Screen::main_menu);
  audio.sc_sound(sd_button_click);
  audio.fade_music(1);
  EXPECT_EQ(rig.mixer.times_played(sd_button_click), 0);
  // The track runs on at gain 0 rather than being stopped, which is why switching music on again
  // only raises the gain and the play count stays at 1.
  EXPECT_EQ(rig.mixer.loop_of(mu_main_menu)->gain, 0);

  audio.music_disable = false;
  audio.sc_check_music(0.2);
  EXPECT_EQ(rig.mixer.loop_of(mu_main_menu)->gain, 0.2);
  EXPECT_EQ(rig.mixer.times_played(mu_main_menu), 1);
}

}  // namespace
}  // namespace tessaryn
