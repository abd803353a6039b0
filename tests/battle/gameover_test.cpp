/*
 * Loses battles on purpose and checks the panel that follows: what is saved and when, the bonus
 * and its flight to the top bar, and the ways out. lose() stops as soon as the panel exists and
 * await_rest() waits until it has settled; the run is saved between those two moments. The bonus
 * comes a few steps later with a save of its own. Tests that read saved values must therefore wait
 * for the right stage.
 */
#include <gtest/gtest.h>

#include "battle/panels/bonus_units.h"
#include "battle/panels/first_sight.h"
#include "battle/panels/gameover_bonus.h"
#include "battle/panels/gameover_panel.h"
#include "battle/panels/panel_buttons.h"
#include "harness/battle_rig.h"
#include "shell/transitions.h"

namespace tessaryn {
namespace {

// Wave and score are set before the damage, since the panel and the bonus work from them. On
// return the panel exists but may still be moving.
void lose(BattleRig& rig, int wave, double score) {
  rig.bar().level = wave;
  rig.bar().score = score;
  for (o_base& base : rig.game.all<o_base>()) base.queue_damage(full_life);
  ASSERT_NE(rig.step_until([&] { return rig.game.exists<o_gameover_panel>(); }), -1);
}

void await_rest(BattleRig& rig) {
  ASSERT_NE(rig.step_until([&] { return rig.the<o_gameover_panel>().at_rest(); }), -1);
}

TEST(GameOver, SavesTheRunInOneWriteWhenThePanelRests) {
  BattleRig rig(
      {.save = {{"Coins", 100}, {"Plasma", 5}, {"Aliens", 30}, {"Total_Cogs", 1000}, {"Nuke", 900}}});
  rig.bar().collect_cog();
  rig.bar().collect_cog();
  rig.bar().collect_plasma();
  rig.level().alien_kill_count = 4;
  rig.game.progress.ac_tesla_count += 7;
  const int writes = rig.storage.writes;

  lose(rig, 1, 600);
  // The panel is there but not at rest, so nothing has been written yet.
  EXPECT_EQ(rig.storage.writes, writes);
  rig.step(300);
  EXPECT_EQ(rig.storage.writes, writes + 1);

  // Collected amounts are added to the stored ones, as in 100 + 2 coins and 30 + 4 aliens.
  // Top_Level counts finished waves, so losing in wave 1 gives 0.
  const SaveValues expected{{"Coins", 102},   {"Plasma", 6},        {"Hscore", 600},
                            {"Aliens", 34},   {"Total_Cogs", 1005}, {"Total_Plasma", 1},
                            {"Top_Level", 0}, {"Nuke", 250},        {"Tesla", 7}};
  for (const auto& [key, value] : expected) EXPECT_EQ(rig.saved(key), value) << key;
  EXPECT_FALSE(rig.game.exists<o_gameover_bonus>()) << "the first wave pays no bonus";
}

TEST(GameOver, RecordsOnlyRise) {
  BattleRig rig({.save = {{"Hscore", 5000}, {"Top_Level", 8}}});
  // Score 4000 and five finished waves both lie below the stored records, which must stay.
  lose(rig, 6, 4000);
  await_rest(rig);
  EXPECT_EQ(rig.saved("Hscore"), 5000);
  EXPECT_EQ(rig.saved("Top_Level"), 8);
}

TEST(GameOver, TheBonusIsSavedAtOnceAndFliesToTheTopBar) {
  struct Case {
    int wave;
    double score;
    int cogs;
    int plasma;
  };
  for (Vec2 display : every_display) {
    // A cog is paid for every full 200 points: 90 gives none, 10400 gives 52, and 5e5 would give
    // 2500 but stops at 999. Wave 13 pays in plasma instead.
    for (const Case c : {Case{2, 90, 0, 0}, {12, 10400, 52, 0}, {12, 5e5, 999, 0}, {13, 5e5, 0, 6}}) {
      BattleRig rig({.display = display});
      lose(rig, c.wave, c.score);
      await_rest(rig);
      EXPECT_EQ(rig.step_until([&] { return rig.game.exists<o_gameover_bonus>(); }), 6);
      // Already saved when the medallion appears, so leaving during the flight loses nothing.
      for (const char* key : {"Coins", "Total_Cogs"}) EXPECT_EQ(rig.saved(key), c.cogs);
      for (const char* key : {"Plasma", "Total_Plasma"}) EXPECT_EQ(rig.saved(key), c.plasma);
      EXPECT_EQ(rig.saved("Top_Level"), c.wave - 1);

      rig.step(150);
      EXPECT_FALSE(rig.game.exists<BonusUnit>());
      EXPECT_EQ(rig.bar().coin_count, c.cogs);
      EXPECT_EQ(rig.bar().plasma_count, c.plasma);
      // At most one of the two amounts is above 0 in these cases, so the sum is the number on
      // show.
      EXPECT_EQ(rig.frame().texts.back().text, std::to_string(c.cogs + c.plasma));
      EXPECT_NEAR(rig.the<o_gameover_bonus>().angle, -360, 1e-6);
      EXPECT_EQ(rig.game.view(0).offset, Vec2{});
    }
  }
}

TEST(GameOver, TheMedallionShakesTheViewOnEveryOneOfItsFiftySpinningSteps) {
  BattleRig rig;
  lose(rig, 2, 90);
  await_rest(rig);
  rig.step_until([&] { return rig.game.exists<o_gameover_bonus>(); });
  const auto shaken = [&] { return rig.game.view(0).offset != Vec2{}; };
  // The step that brings the medallion may already shake the view, and it counts as the first. The
  // loop adds the shaken steps after it and stops at the first still one.
  int steps = shaken() ? 1 : 0;
  for (; steps < 100; ++steps) {
    rig.step();
    if (!shaken()) break;
  }
  EXPECT_EQ(steps, 50);
  EXPECT_NEAR(rig.the<o_gameover_bonus>().angle, -360, 1e-6);
}

TEST(GameOver, ACogLandsWhereTheTopBarShowsItsIcon) {
  for (Vec2 display : every_display) {
    BattleRig rig({.display = display});
    lose(rig, 2, 200);
    rig.step_until([&] { return rig.game.exists<o_gameover_coin>(); });
    Vec2 last_seen;
    // Reads the position before each step, so the last value kept is from just before the cog
    // vanished.
    for (; rig.game.exists<o_gameover_coin>(); rig.step()) last_seen = rig.the<o_gameover_coin>().position;
    // Panel and top bar use different coordinates, so the two are compared on the screen.
    const Vec2 on_screen = rig.game.view(panel_view_number).to_screen(last_seen);
    EXPECT_LT(distance(on_screen, rig.bar().cog_counter()), rig.game.layout.f(100));
  }
}

TEST(GameOver, UnderASinkingPanelItStillSavesOnceAndNothingResumes) {
  for (bool card : {false, true}) {
    // Loses the battle at different points while the other panel is sinking, so that both exist at
    // once.
    for (int delay : {0, 6, 12}) {
      BattleRig rig;
      if (card) sc_pause_ipad_tutorial(rig.game, BonusCapsule{});
      else rig.hit(Key::back);
      rig.step(30);
      rig.hit(Key::back);
      rig.step(delay);
      rig.level().alien_kill_count = 3;
      lose(rig, 1, 100);
      ASSERT_EQ(rig.game.count<BattlePanel>(), 2);

      rig.step(200);
      // The sinking panel would normally resume the battle when it closes; here it must not.
      EXPECT_TRUE(rig.pause().paused);
      // Saving twice would add the three kills again and give 6.
      EXPECT_EQ(rig.saved("Aliens"), 3);
      EXPECT_EQ(rig.game.count<BattlePanel>(), 1);
      rig.tap<o_pause_home>();
      EXPECT_NE(rig.step_until_in(Screen::main_menu), -1);
    }
  }
}

TEST(GameOver, TheBackKeyRetriesOnlyOnceThePanelRests) {
  BattleRig rig;
  lose(rig, 3, 1000);
  rig.hit(Key::back);
  EXPECT_FALSE(rig.game.exists<Transition>());
  await_rest(rig);
  rig.hit(Key::back);
  EXPECT_NE(rig.step_until_in(Screen::prelevel), -1);
  // Leaving straight away still pays the bonus: 1000 / 200 = 5 cogs.
  EXPECT_EQ(rig.saved("Coins"), 5) << "the bonus is paid under the veil";
}

TEST(GameOver, AnAdvertFollowsFromTheSecondOnWhileOnline) {
  BattleRig rig;
  // One rig goes through all four losses, so shown is a running total: none for the first, one for
  // the second, no more while offline, then a second.
  for (const auto& [online, shown] : {std::pair{true, 0}, {true, 1}, {false, 1}, {true, 2}}) {
    rig.device.online = online;
    lose(rig, 1, 0);
    EXPECT_EQ(rig.advertising.calls["show_interstitial"], shown);
    rig.enter(Screen::level);
  }
}

TEST(GameOver, TheClockShowsTwoDigitsEach) {
  BattleRig rig;
  lose(rig, 1, 0);
  await_rest(rig);
  // Changed after the panel has come to rest, which shows that the clock is read from the level
  // when drawn.
  rig.level().minutes = 3;
  rig.level().seconds = 7;
  EXPECT_TRUE(rig.frame().drawn("03 :"));
  EXPECT_TRUE(rig.canvas.drawn("07"));
}

}  // namespace
}  // namespace tessaryn
