/*
 * Follows the ways into and out of the Coming Soon room, and out of a settings panel, by tapping
 * buttons in a Rig and stepping the game. The tests create some of the buttons themselves, then
 * step until the expected room is reached or the panel has had time to go.
 */
#include "screens/dormant/coming_soon.h"

#include <gtest/gtest.h>

#include "harness/rig.h"
#include "screens/dormant/menu_extras.h"
#include "screens/dormant/text_settings.h"

namespace tessaryn {
namespace {

TEST(ComingSoon, MoreLeadsThereAndBackReturnsToTheMenuWithOneTrackPlaying) {
  for (Vec2 display : every_display) {
    Rig rig({.screen = Screen::main_menu, .display = display});
    const std::string_view menu = rig.game.room().name;
    rig.game.create<o_more>({1200, 300});
    rig.step(100);
    EXPECT_EQ(rig.the<o_more>().opacity, 1);

    rig.tap<o_more>();
    // A second tap during the transition must not start another one.
    rig.tap<o_more>();
    EXPECT_EQ(rig.game.count<o_goto_soon>(), 1);
    EXPECT_EQ(rig.step_until_in(Screen::soon), 40 - 4);
    EXPECT_TRUE(rig.frame().drawn("Coming Soon..."));

    rig.tap<o_soon_back>();
    rig.tap<o_soon_back>();
    EXPECT_EQ(rig.game.count<o_soon_transition>(), 1);
    EXPECT_EQ(rig.step_until_in(Screen::main_menu), 40 - 4);
    EXPECT_EQ(rig.game.room().name, menu);
    EXPECT_EQ(rig.mixer.loops.size(), 1u);
  }
}

TEST(ComingSoon, TheWayBackThroughAPlainRoomEndsInTheDisplaysOwn) {
  for (auto [plain, own] :
       {std::pair{Screen::plain_prelevel, Screen::prelevel}, {Screen::plain_level, Screen::level}}) {
    Rig rig({.screen = plain});
    // Called while the plain room is still the current one, and that room is where the way back
    // first leads.
    sc_soon(rig.game);
    rig.enter(Screen::soon);
    rig.tap<o_soon_back>();
    EXPECT_GT(rig.step_until_in(plain), 0);
    // No tap is needed for this second change: the plain room passes on to the display's own by
    // itself.
    EXPECT_GT(rig.step_until_in(own), 0);
  }
}

TEST(TextSettings, OkTakesThePanelOutSidewaysAndFreesTheSettingsButton) {
  Rig rig({.screen = Screen::main_menu});
  rig.step(100);
  rig.tap<o_settings>();
  rig.game.create<o_button_settings>({});
  rig.game.create<o_music>({});
  rig.step(30);
  rig.tap<o_music>();
  EXPECT_TRUE(rig.game.audio.music_disable);

  rig.tap<o_button_settings>();
  rig.step(40);
  // The extra parentheses keep the macro from splitting its argument at the comma.
  EXPECT_FALSE((rig.game.exists<o_settings_panel, SettingsText>()));
  EXPECT_FALSE(settings_open(rig.the<o_play>()));
}

}  // namespace
}  // namespace tessaryn
