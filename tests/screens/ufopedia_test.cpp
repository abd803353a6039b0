/*
 * Covers the encyclopedia screen: which articles are revealed, whether their texts fit, how the
 * list scrolls and how the player gets back to a paused battle. The Ufopedia fixture turns drags
 * and positions into full-resolution pixels through the layout's factor, so one expected number
 * can serve several displays. List and thumb move each other, and the scrolling tests read both
 * after dragging either.
 */
#include "assets/sprites/ufopedia.h"

#include <gmock/gmock.h>

#include "assets/fonts.h"
#include "battle/base.h"
#include "battle/panels/panel_buttons.h"
#include "battle/pause.h"
#include "harness/rig.h"
#include "screens/ufopedia/entry.h"
#include "screens/ufopedia/surroundings.h"
#include "screens/ufopedia/table.h"

namespace tessaryn {
namespace {

struct Ufopedia : Rig {
  explicit Ufopedia(Vec2 display = display_43, SaveValues save = {})
      : Rig({.screen = Screen::ufopedia, .display = display, .save = std::move(save)}) {}

  const ScrollingList& list() const { return the<o_ufopedia_table>().list(); }
  // Of an entry in the list's window, in pixels of the full-resolution layout.
  double y_of(int pos) const {
    // Measured from the window's top: an entry at rest at the start of the list gives -52, the
    // part above the edge being negative.
    return (game.nth<o_ufopedia_info>(pos)->position.y - list().window().top) / game.layout.factor();
  }
  // The path is centred on the window, so a drag of 400 runs from 200 above the middle to 200
  // below it. A negative value moves the finger up and the list towards its end.
  void drag_list(double down) {
    const Vec2 middle = list().window().centre();
    drag(middle - game.layout.f(0, down / 2), middle + game.layout.f(0, down / 2));
  }
  void drag_thumb(double down) {
    const Vec2 thumb = the<o_ufopedia_scroll>().box().centre();
    drag(thumb, thumb + game.layout.f(0, down), 30);
  }
};

TEST(Ufopedia, ShowsOnlyTheKindsThatHaveBeenMet) {
  // One flag is set, so one article shows its name and colours while the others keep a black
  // picture and question marks.
  Ufopedia pedia(display_43, {{"TutorialA14", 1}});
  const RecordingCanvas& frame = pedia.frame();
  EXPECT_EQ(frame.drawn(s_ufopedia_basic)->look.tint, colours::black);
  EXPECT_TRUE(frame.drawn("???"));
  EXPECT_TRUE(frame.drawn(unknown_description));
  EXPECT_FALSE(frame.drawn("Scout"));

  EXPECT_EQ(frame.drawn(s_ufopedia_bonus)->look.tint, colours::white);
  EXPECT_TRUE(frame.drawn("Vault Keeper"));
  EXPECT_THAT(frame.loaded_late, testing::IsEmpty());
}

TEST(Ufopedia, HasEveryKindOnceWithATextThatFitsItsCard) {
  std::set<AlienKind> kinds;
  for (const Article& article : articles) {
    kinds.insert(article.kind);
    SCOPED_TRACE(alien_names[article.kind]);
    EXPECT_LE(text_width(f_product_description_ipad, article.alien_description) * 0.9, 660);
    EXPECT_LE(text_height(f_product_description_ipad, article.alien_description) * 0.9, 316);
  }
  // The set holds distinct kinds, so a kind without an article makes it too small.
  EXPECT_EQ(kinds.size(), alien_kinds.size());
}

TEST(Ufopedia, TheFingerAndTheThumbBothReachBothEndsAndNoFurther) {
  for (Vec2 display : every_display) {
    Ufopedia pedia(display);
    // A reference, so it follows the thumb through every drag; thumb_top beside it is a copy that
    // keeps the starting point.
    const Vec2& thumb = pedia.the<o_ufopedia_scroll>().position;
    const Vec2 thumb_top = thumb;
    const bool medium = display == display_169_m;
    const double last_at_end = medium ? 140.1 / 0.7 : 200;
    pedia.drag_list(400);
    EXPECT_NEAR(pedia.y_of(0), -52, 1e-6);

    // Fourteen drags ask for 14 x 600 = 8400 pixels, more than the 7848 the list can travel
    // (5497.68 / 0.7, about 7854, on the medium display). The steps after them let any drift die
    // down before measuring.
    for (int i = 0; i < 14; ++i) pedia.drag_list(-600);
    pedia.step(60);
    EXPECT_NEAR(pedia.y_of(15), last_at_end, 1e-6);
    EXPECT_NEAR(pedia.y_of(0), -52 - (medium ? 5497.68 / 0.7 : 7848), 1e-6);
    EXPECT_NEAR(thumb.y, medium ? 724.33 : 1034, 1e-6);

    pedia.drag_thumb(-700);
    EXPECT_NEAR(pedia.y_of(0), -52, 1e-6);
    EXPECT_EQ(thumb, thumb_top);
    pedia.drag_thumb(700);
    EXPECT_NEAR(pedia.y_of(15), last_at_end, 1e-6);
  }
}

TEST(Ufopedia, AFlickDriftsOnUntilTheFadeOut) {
  Ufopedia pedia;
  pedia.drag_list(-400);
  const double released_at = pedia.y_of(0);
  pedia.step();
  // The speed of 40 is damped twice by 0.85, which leaves 28.9 pixels for the first step after
  // release.
  EXPECT_NEAR(pedia.y_of(0) - released_at, -40 * 0.85 * 0.85, 1e-6);

  pedia.hit(Key::back);
  const double left_at = pedia.y_of(0);
  pedia.drag_list(-400);
  EXPECT_EQ(pedia.y_of(0), left_at);
}

TEST(Ufopedia, OkAndTheBackKeyLeadOnceIntoTheSamePausedBattleWithItsMusicUnbroken) {
  for (bool by_key : {true, false}) {
    Rig rig({.screen = Screen::level, .save = veteran_save()});
    rig.step(100);
    rig.tap<o_pause>();
    rig.step(40);
    const Handle base = rig.the<o_base>();
    const auto* music = rig.mixer.loop_of(mu_level);
    rig.tap<o_pause_tips>();
    // Read after the tap on the tips button, so that only clicks made on the way out are counted.
    const int clicks = rig.mixer.times_played(sd_button_click);
    ASSERT_GT(rig.step_until_in(Screen::ufopedia), 0);

    by_key ? rig.hit(Key::back) : rig.tap<o_ufopedia_back>();
    rig.hit(Key::back);
    rig.tap<o_ufopedia_back>();
    EXPECT_EQ(rig.mixer.times_played(sd_button_click), clicks + 1);

    ASSERT_GT(rig.step_until_in(Screen::level), 0);
    EXPECT_TRUE(base.is(rig.the<o_base>()));
    EXPECT_TRUE(rig.game.exists<o_pause_tips>());
    // The pointer must be confirmed as the loop still playing before it is read on the next line;
    // equality also shows that the track was not started afresh.
    ASSERT_EQ(rig.mixer.loop_of(mu_level), music);
    EXPECT_GT(music->gain, 0);
    EXPECT_EQ(rig.canvas.live_images, 0);
  }
}

}  // namespace
}  // namespace tessaryn
