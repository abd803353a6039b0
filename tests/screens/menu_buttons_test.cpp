/*
 * Taps the main menu's buttons, its strip of social links and its settings panel, and checks when
 * they may act. Menu is a Rig already stepped past the fade-in; tests about the fade itself start
 * from a bare Rig. Timing is counted in game steps, and effects are read from what the rig
 * records, such as clicks and gains in the mixer or opened pages in the device.
 */
#include <gmock/gmock.h>

#include "assets/sprites/menu.h"
#include "harness/rig.h"
#include "screens/menu/settings_panel.h"
#include "screens/menu/social.h"
#include "shell/transitions.h"

namespace tessaryn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The main menu once its buttons can be used.
struct Menu : Rig {
  explicit Menu(Vec2 display = display_43, OperatingSystem system = OperatingSystem::linux_desktop)
      : Rig({.screen = Screen::main_menu, .display = display, .system = system}) {
    step(100);
  }

  // Returns only once the panel is at rest, as its switches ignore taps until then.
  void open_settings() {
    tap<o_settings>();
    step_until([&] { return the<o_settings_panel>().at_rest(); });
  }
  void open_strip() {
    // The second address is what o_rate opens on the desktop and the first what it opens on
    // Android; o_facebook takes the third and o_twitter the empty fourth.
    the<o_extra>().addresses = {"https://play", "https://store", "https://friends", ""};
    tap<o_extra>();
    step(15);
  }
  double music_gain() const { return mixer.loop_of(mu_main_menu)->gain; }
};

TEST(MenuButtons, PlayWaitsUntilHalfVisibleThenActsOnceAndLocksTheOthers) {
  Rig rig({.screen = Screen::main_menu});
  rig.step_until([&] { return rig.the<o_play>().opacity > 0.3; });
  rig.tap<o_play>();
  EXPECT_FALSE(rig.game.exists<o_transition_out>());
  EXPECT_TRUE(rig.advertising.banner_shown);

  rig.step(30);
  rig.tap<o_play>();
  rig.tap<o_play>();
  rig.tap<o_settings>();
  rig.tap<o_extra>();
  rig.tap<o_exit>();
  rig.hit(Key::back);
  // Six inputs give one click: the first tap on o_play locks out the second and the other buttons
  // and keys tried after it.
  EXPECT_EQ(rig.mixer.times_played(sd_button_click), 1);
  EXPECT_FALSE(rig.advertising.banner_shown);
  EXPECT_GT(rig.step_until_in(Screen::story1), 0);
}

TEST(MenuButtons, ExitAndTheBackKeyEndTheGameOnlySixStepsAfterExitIsFullyVisible) {
  for (bool by_key : {true, false}) {
    Rig rig({.screen = Screen::main_menu});
    const auto try_to_leave = [&] { by_key ? rig.hit(Key::back) : rig.tap<o_exit>(); };
    rig.step_until([&] { return rig.the<o_exit>().opacity == 1; });
    rig.step(3);
    try_to_leave();
    EXPECT_FALSE(rig.game.ended());
    // The first try comes just too early. Nothing moves the game on between the two but the tries
    // themselves.
    try_to_leave();
    EXPECT_TRUE(rig.game.ended());
  }
}

TEST(MenuButtons, IosHasNoWayOut) {
  Menu menu(display_43, OperatingSystem::ios);
  menu.hit(Key::back);
  EXPECT_FALSE(menu.game.exists<o_exit>());
  EXPECT_FALSE(menu.game.ended());
}

TEST(SocialStrip, LinksOpenTheirPagesOnlyWhenItIsFullyOutAndAnEmptyAddressOpensNothing) {
  for (Vec2 display : every_display) {
    Menu menu(display);
    menu.open_strip();
    menu.tap<o_rate>();
    menu.tap<o_facebook>();
    menu.tap<o_twitter>();
    EXPECT_THAT(menu.device.opened, ElementsAre("https://store", "https://friends"));

    menu.device.opened.clear();
    menu.tap<o_extra>();
    // The strip is already on its way in, so this tap counts for nothing.
    menu.tap<o_rate>();
    EXPECT_THAT(menu.device.opened, IsEmpty());
    menu.step(15);
    EXPECT_FALSE((menu.game.exists<o_facebook, o_twitter>()));
  }
}

TEST(SocialStrip, AndroidHasItsOwnStoreAndTheSettingsCoverTheLinks) {
  Menu menu(display_43, OperatingSystem::android);
  menu.open_strip();
  menu.tap<o_rate>();
  menu.open_settings();
  menu.tap<o_rate>();
  EXPECT_THAT(menu.device.opened, ElementsAre("https://play"));
}

TEST(SocialStrip, TurnsBackInMidMotion) {
  Menu menu;
  menu.tap<o_extra>();
  menu.step(4);
  menu.tap<o_extra>();
  // The strip turns from where it is, 4 * 46.2 = 184.8 out, without first running to its end.
  EXPECT_NEAR(menu.the<o_extra>().offset, 4 * 46.2, 1e-6);
}

TEST(SocialStrip, OpenedBeforeItsButtonHasFadedInItFadesInWithIt) {
  Rig rig({.screen = Screen::main_menu});
  const o_extra& button = rig.the<o_extra>();
  rig.step_until([&] { return button.speed == 0; });
  rig.tap<o_extra>();
  rig.step(15);
  // Without this the loop below could pass without looking at a single frame.
  ASSERT_LT(button.opacity, 1);
  for (; button.opacity < 1; rig.step()) {
    const RecordingCanvas& frame = rig.frame();
    ASSERT_TRUE(frame.drawn(s_main_social));
    EXPECT_DOUBLE_EQ(frame.drawn(s_main_social)->look.alpha, button.opacity);
    EXPECT_DOUBLE_EQ(frame.drawn(s_rate)->look.alpha, button.opacity);
  }
}

TEST(Settings, TheSwitchesActOnlyAtRestAndAtOnce) {
  Menu menu;
  menu.tap<o_settings>();
  menu.step(12);
  menu.tap<o_settings_sound>();
  // Had the key been obeyed, the panel would not be at rest ten steps later.
  menu.hit(Key::back);
  menu.step(10);
  ASSERT_TRUE(menu.the<o_settings_panel>().at_rest());
  EXPECT_TRUE(menu.frame().drawn("Sound On"));
  EXPECT_EQ(menu.music_gain(), 0.2);

  // The click comes before the flip: it is heard going off, and not coming on.
  const int clicks = menu.mixer.times_played(sd_button_click);
  menu.tap<o_settings_sound>();
  EXPECT_TRUE(menu.frame().drawn("Sound Off"));
  menu.tap<o_settings_sound>();
  EXPECT_EQ(menu.mixer.times_played(sd_button_click), clicks + 1);

  menu.tap<o_settings_music>();
  EXPECT_TRUE(menu.frame().drawn("Music Off"));
  menu.tap<o_resume_settings>();
  // Closing the panel lifts the music from 0.2 to 1 only while it is switched on; here it stays at
  // 0.
  EXPECT_EQ(menu.music_gain(), 0);

  menu.step(40);
  menu.open_settings();
  menu.tap<o_settings_music>();
  EXPECT_EQ(menu.music_gain(), 0.2);
  menu.tap<o_resume_settings>();
  EXPECT_EQ(menu.music_gain(), 1);
  EXPECT_EQ(menu.storage.writes, 0);
}

TEST(Settings, TheBackKeyClosesThePanelAndNotTheGame) {
  for (Vec2 display : every_display) {
    Menu menu(display);
    menu.open_settings();
    menu.hit(Key::back);
    // The second press meets the sinking panel and must not fall through to the menu, where the
    // key ends the game.
    menu.hit(Key::back);
    EXPECT_GT(menu.step_until([&] { return !menu.game.exists<o_settings_panel, PanelButton>(); }, 40), 0);
    EXPECT_FALSE(menu.game.ended());
  }
}

TEST(Settings, PlayIsFreeAgainWhileThePanelSinksButSettingsIsNot) {
  Menu menu(display_169);
  menu.open_settings();
  menu.tap<o_play>();
  EXPECT_FALSE(menu.game.exists<o_transition_out>());

  menu.tap<o_resume_settings>();
  // This comes before the tap on o_play that succeeds, which would lock o_settings and so hide
  // whether the sinking panel does.
  menu.tap<o_settings>();
  EXPECT_EQ(menu.game.count<o_settings_panel>(), 1);
  menu.tap<o_play>();
  EXPECT_TRUE(menu.game.exists<o_transition_out>());
}

}  // namespace
}  // namespace tessaryn
