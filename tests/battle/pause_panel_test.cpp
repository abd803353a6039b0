/*
 * Follows the pause panel from opening to closing and checks what holds meanwhile: the music gain,
 * the panel's view, its buttons, its texts and the ways out of it. Most tests open it by tapping
 * o_pause and wait for it to come to rest, since its buttons and the back key do not answer while
 * it rises. Leaving by o_resume keeps the battle paused until the panel has sunk, while the back
 * key resumes at once. Two tests go through other screens and look at the state of the battle
 * afterwards.
 */
#include "battle/panels/pause_panel.h"

#include <gtest/gtest.h>

#include "assets/sprites/panels.h"
#include "battle/panels/panel_buttons.h"
#include "battle/projectile.h"
#include "harness/battle_rig.h"
#include "shell/transition_in.h"
#include "shell/transitions.h"

namespace tessaryn {
namespace {

o_pause_panel& open_panel(BattleRig& rig) {
  rig.tap<o_pause>();
  auto& panel = rig.the<o_pause_panel>();
  // The rise takes a number of steps that depends on the display, so the panel itself is asked.
  rig.step_until([&] { return panel.at_rest(); });
  return panel;
}

// Needs a living o_transition_in with a track whose loop the mixer is playing, as each of these is
// dereferenced.
double music_gain(BattleRig& rig) { return rig.mixer.loop_of(*rig.the<o_transition_in>().track)->gain; }

void expect_all_in_view(BattleRig& rig) {
  const View& view = rig.game.view(panel_view_number);
  EXPECT_TRUE(view.visible);
  for (const PanelButton& button : rig.game.all<PanelButton>()) {
    // Heights grow downwards, so a button is in view while its lower edge is less than that of the
    // view.
    EXPECT_LT(button.box().bottom, view.area.bottom);
  }
  const auto* title = rig.frame().drawn(s_pause_title);
  ASSERT_TRUE(title);
  // The sprite's top is given relative to its position and in layout units, so it is scaled before
  // it is added.
  EXPECT_GT(title->position.y + rig.game.layout.f(s_pause_title.bounds.top), view.area.top);
}

TEST(PausePanel, RisesIntoItsViewAndResumesOnlyWhenItHasSunk) {
  for (Vec2 display : every_display) {
    BattleRig rig({.display = display});
    const o_pause_panel& panel = open_panel(rig);
    expect_all_in_view(rig);
    EXPECT_DOUBLE_EQ(music_gain(rig), 0.2);

    rig.tap<o_resume>();
    EXPECT_DOUBLE_EQ(panel.speed, 60);
    EXPECT_TRUE(rig.pause().paused);
    // The music is back at full gain as soon as the button is tapped, though the battle is still
    // paused.
    EXPECT_EQ(music_gain(rig), 1);

    rig.step_until([&] { return !rig.pause().paused; });
    // The absence of projectiles shows that the taps on the panel did not also fire a weapon.
    EXPECT_FALSE((rig.game.exists<o_pause_panel, PanelButton, o_projectiles>()));
    EXPECT_FALSE(rig.game.view(panel_view_number).visible);
  }
}

TEST(PausePanel, StandsAtOnceAfterASuspension) {
  for (Vec2 display : every_display) {
    BattleRig rig({.display = display});
    rig.game.receive(Suspended{});
    rig.step();
    // One step is enough here, because the panel does not rise after a suspension, and it makes no
    // click.
    EXPECT_TRUE(rig.the<o_pause_panel>().at_rest());
    EXPECT_EQ(rig.mixer.times_played(sd_button_click), 0);
    expect_all_in_view(rig);
    rig.tap<o_resume>();
    EXPECT_TRUE(rig.the<o_pause_panel>().sinking());
  }
}

TEST(PausePanel, TheBackKeyWaitsForRestThenResumesAtOnceAndTapsReachTheSky) {
  BattleRig rig;
  rig.hit(Key::back);
  // The second press comes while the panel is rising and must neither close it nor resume the
  // battle.
  rig.hit(Key::back);
  const o_pause_panel& panel = rig.the<o_pause_panel>();
  EXPECT_TRUE(panel.rising());

  rig.step_until([&] { return panel.at_rest(); });
  rig.hit(Key::back);
  EXPECT_FALSE(rig.pause().paused);
  EXPECT_TRUE(panel.sinking());

  // The battle already runs while the panel sinks, so this tap fires a shot, which flies to the
  // left.
  rig.tap({600, 400});
  EXPECT_LT(rig.the<o_projectiles>().velocity().x, 0);
}

TEST(PausePanel, APressOnARisingResumeDoesNotArmIt) {
  BattleRig rig;
  rig.tap<o_pause>();
  const o_pause_panel& panel = rig.the<o_pause_panel>();
  // Waits until the panel is well on its way up but not yet at rest.
  rig.step_until([&] { return panel.position.y < 950; });
  rig.press(rig.the<o_resume>().position);
  rig.step(5);
  // The button has moved with the panel since the press, so its place is read again. The release
  // hits it, yet the panel stays.
  rig.release(rig.the<o_resume>().position);
  EXPECT_TRUE(panel.at_rest());
}

TEST(PausePanel, ShowsTheBestScoreOnlyWhenThereIsOneAndThenRaisesTheLevel) {
  BattleRig fresh;
  const double centre = open_panel(fresh).position.y;
  EXPECT_FALSE(fresh.frame().drawn("Best Score: 0"));
  // With no best score the level is the last text drawn, 130 above the centre. With one it is last
  // but one and stands at 222, leaving room for the best score at 125.
  EXPECT_EQ(fresh.canvas.texts.back().text, "Level: 1");
  EXPECT_DOUBLE_EQ(fresh.canvas.texts.back().position.y, centre - 130);

  BattleRig seasoned({.save = {{"Hscore", 4200}}});
  const double high = open_panel(seasoned).position.y;
  const auto& texts = seasoned.frame().texts;
  ASSERT_GE(texts.size(), 2);
  const auto& level = texts.end()[-2];
  const auto& best = texts.back();
  EXPECT_EQ(level.text, "Level: 1");
  EXPECT_DOUBLE_EQ(level.position.y, high - 222);
  EXPECT_EQ(best.text, "Best Score: 4200");
  EXPECT_DOUBLE_EQ(best.position.y, high - 125);
}

TEST(PausePanel, TheSwitchesActAtOnce) {
  BattleRig rig;
  open_panel(rig);
  rig.tap<o_pause_music>();
  EXPECT_EQ(music_gain(rig), 0);
  EXPECT_EQ(rig.frame().drawn(s_pause_music)->look.frame, 1);
  rig.tap<o_pause_music>();
  // Back to the quiet gain of a paused battle, not to 1.
  EXPECT_DOUBLE_EQ(music_gain(rig), 0.2);

  const int clicks = rig.mixer.times_played(sd_button_click);
  rig.tap<o_pause_sound>();
  EXPECT_TRUE(rig.game.audio.sound_disable);
  // Switching the sound off is heard as one click; switching it on again adds none.
  EXPECT_EQ(rig.mixer.times_played(sd_button_click), clicks + 1);
  rig.tap<o_pause_sound>();
  EXPECT_FALSE(rig.game.audio.sound_disable);
  EXPECT_EQ(rig.mixer.times_played(sd_button_click), clicks + 1);
}

TEST(PausePanel, TheTipsTripComesBackToThePausedBattleWhateverIsPressedMeanwhile) {
  BattleRig rig;
  rig.bar().score = 700;
  open_panel(rig);
  rig.tap<o_pause_tips>();
  // Neither this tap nor the back key may call off the trip that is already under way.
  rig.tap<o_resume>();
  rig.hit(Key::back);
  ASSERT_NE(rig.step_until_in(Screen::ufopedia), -1);

  // Created by hand, this transition starts the way back from the ufopedia.
  rig.game.create<o_transition_out>({});
  rig.step_until_in(Screen::level);
  // The panel is looked at only after the transition has gone.
  rig.step_until([&] { return !rig.game.exists<Transition>(); });
  EXPECT_EQ(rig.bar().score, 700);
  EXPECT_TRUE(rig.pause().paused);
  expect_all_in_view(rig);

  rig.tap<o_resume>();
  EXPECT_NE(rig.step_until([&] { return !rig.pause().paused; }), -1);
}

TEST(PausePanel, RestartDiscardsTheBattleUnsavedEvenRightAfterTips) {
  for (bool tips_first : {false, true}) {
    BattleRig rig;
    rig.bar().score = 700;
    rig.bar().collect_cog();
    open_panel(rig);
    if (tips_first) rig.tap<o_pause_tips>();
    rig.tap<o_restart>();
    // Once a restart has begun, resume must leave the panel where it is.
    rig.tap<o_resume>();
    EXPECT_TRUE(rig.the<o_pause_panel>().at_rest());
    ASSERT_NE(rig.step_until_in(Screen::prelevel), -1);
    // The score of 700 and the collected cog are both lost: neither reaches the save.
    EXPECT_EQ(rig.saved("Hscore") + rig.saved("Coins"), 0);

    rig.enter(Screen::level);
    EXPECT_EQ(rig.bar().score, 0);
    EXPECT_FALSE(rig.pause().paused);
  }
}

}  // namespace
}  // namespace tessaryn
