/*
 * Checks older dialogs and buttons, which the tests mostly put on the screen themselves with
 * create or a sc_ call, against the pause, the screen transitions and the saved progress. A test
 * taps a button and then looks for its effect: a Transition, a sinking panel, a changed flag or a
 * saved value. Several tests end by stepping until another screen is reached.
 */
#include <gtest/gtest.h>

#include "assets/sprites/panels.h"
#include "battle/dormant/confirm.h"
#include "battle/dormant/old_gameover.h"
#include "battle/dormant/old_pause.h"
#include "battle/dormant/tutorial_ok.h"
#include "battle/panels/first_sight.h"
#include "harness/battle_rig.h"
#include "screens/menu/buttons.h"
#include "screens/menu/settings_panel.h"
#include "shell/transitions.h"

namespace tessaryn {
namespace {

TEST(OldPanels, TheQuitBoxClosesOnNoAndGoesHomeOnYes) {
  BattleRig rig({.save = {{"Coins", 50}}});
  rig.level().coins = 8;
  sc_confirm(rig.game);
  // The button at index 1 answers no; the tap by type further down answers yes.
  rig.tap(rig.game.nth<o_confirm_button>(1)->position);
  // The extra parentheses keep the commas of the template list from splitting the macro's
  // argument.
  EXPECT_FALSE((rig.game.exists<o_confirm, o_confirm_button, Transition>()));

  sc_confirm(rig.game);
  rig.tap<o_confirm_button>();
  EXPECT_NE(rig.step_until_in(Screen::main_menu), -1);
  // The 50 saved coins less the 8 of this level.
  EXPECT_EQ(rig.game.progress.coins, 42);
}

TEST(OldPanels, TheQuitBoxStopsTheSwitchesAndRestartButNotTips) {
  BattleRig rig;
  rig.tap<o_pause>();
  // Gives the pause panel time to rise before its buttons are tapped.
  rig.step(30);
  sc_confirm(rig.game);
  rig.tap<o_pause_sound>();
  rig.tap<o_restart>();
  EXPECT_FALSE(rig.game.audio.sound_disable);
  EXPECT_FALSE(rig.game.exists<Transition>());
  rig.tap<o_pause_tips>();
  EXPECT_TRUE(rig.game.exists<o_transition_ufopedia>());
}

TEST(OldPanels, RestartHidesFromTheShop) {
  BattleRig rig;
  rig.game.create<OldRestart>({500, 500});
  EXPECT_TRUE(rig.frame().drawn(s_restart));
  rig.game.create<o_shop_panel>({});
  EXPECT_FALSE(rig.frame().drawn(s_restart));
}

TEST(OldPanels, ResumeClosesTheMenusSettings) {
  Rig rig({.screen = Screen::main_menu});
  rig.step(100);
  rig.tap<o_settings>();
  rig.step(60);
  rig.game.create<MenuResume>({200, 200});
  rig.tap<MenuResume>();
  EXPECT_TRUE(rig.the<o_settings_panel>().sinking());
  EXPECT_FALSE(rig.the<o_settings>().transition);
}

TEST(OldPanels, NoShipIsTurnedBackAfterTheGameIsOver) {
  BattleRig rig;
  const Handle button(rig.game.create<o_gameover_home>({500, 500}));
  const Handle ship(rig.hovering(AlienKind::alien_basic, {900, 2000}));
  rig.step();
  EXPECT_TRUE(ship);
  // While the button exists the ship at height 2000 is left alone; with the button gone, a single
  // step removes it.
  button->destroy();
  rig.step();
  EXPECT_FALSE(ship);
}

TEST(OldPanels, OkClosesACard) {
  BattleRig rig;
  sc_pause_ipad_tutorial(rig.game, BonusCapsule{});
  rig.step(30);
  rig.game.create<o_tutorial_ok>(rig.the<o_tutorial_panel>().position);
  rig.tap<o_tutorial_ok>();
  EXPECT_FALSE(rig.pause().paused);
  EXPECT_TRUE(rig.the<o_tutorial_panel>().sinking());
}

TEST(OldPanels, TheFirstGameOverButtonPressedWins) {
  BattleRig rig({.save = {{"Hscore", 100}}});
  rig.bar().score = 101;
  // A score of 101 beats the saved 100, so the first call returns true and saves it. The second
  // call finds 101 already saved and returns false.
  EXPECT_TRUE(sc_game_over(rig.game));
  EXPECT_EQ(rig.saved("Hscore"), 101);
  EXPECT_FALSE(sc_game_over(rig.game));

  rig.game.create<o_gameover_button>({500, 500});
  rig.game.create<o_gameover_home>({900, 500});
  // Three taps on two buttons may start only one transition, and it must lead where the first
  // button goes.
  rig.tap<o_gameover_button>();
  rig.tap<o_gameover_button>();
  rig.tap<o_gameover_home>();
  EXPECT_EQ(rig.game.count<Transition>(), 1);
  EXPECT_NE(rig.step_until_in(Screen::prelevel), -1);
}

TEST(OldPanels, ADeactivatedKindComesBackInAPause) {
  BattleRig rig;
  rig.game.create<o_pause_stats>({500, 500});
  sc_deactivate<o_pause_stats>(rig.game);
  EXPECT_FALSE(rig.game.exists<o_pause_stats>());
  sc_pause(rig.pause());
  // The same call that hid the button before the pause must leave it in existence now.
  sc_deactivate<o_pause_stats>(rig.game);
  EXPECT_TRUE(rig.game.exists<o_pause_stats>());
}

}  // namespace
}  // namespace tessaryn
