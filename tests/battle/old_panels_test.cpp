#include <gtest/gtest.h>

#include "battle/dormant/confirm.h"
#include "battle/dormant/old_gameover.h"
#include "battle/dormant/old_pause.h"
#include "battle/dormant/tutorial_ok.h"
#include "battle/panels/first_sight.h"
#include "harness/battle_rig.h"
#include "shell/transitions.h"

namespace tessaryn {
namespace {

TEST(OldPanels, TheQuitBoxClosesOnNoAndGoesHomeOnYes) {
  BattleRig rig({.save = {{"Coins", 50}}});
  rig.level().coins = 8;
  sc_confirm(rig.game);
  rig.tap(rig.game.nth<o_confirm_button>(1)->position);
  EXPECT_FALSE((rig.game.exists<o_confirm, o_confirm_button, Transition>()));

  sc_confirm(rig.game);
  rig.tap<o_confirm_button>();
  EXPECT_NE(rig.step_until_in(Screen::main_menu), -1);
  EXPECT_EQ(rig.game.progress.coins, 42);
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
  EXPECT_TRUE(sc_game_over(rig.game));
  EXPECT_EQ(rig.saved("Hscore"), 101);
  EXPECT_FALSE(sc_game_over(rig.game));

  rig.game.create<o_gameover_button>({500, 500});
  rig.game.create<o_gameover_home>({900, 500});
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
  sc_deactivate<o_pause_stats>(rig.game);
  EXPECT_TRUE(rig.game.exists<o_pause_stats>());
}

}  // namespace
}  // namespace tessaryn
