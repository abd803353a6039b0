/*
 * Plays both story screens step by step and checks each panel at the stages it passes through:
 * held near the centre with its caption, flying back, then settled on the page. The first tests
 * use the panels that the rooms place themselves; the RoomRelativeStory tests swap in another set
 * through enter_with and also follow the music. Panels take their turns, so a loop over them must
 * wait for each one in order, and a stage that has passed cannot be waited for again.
 */
#include <gtest/gtest.h>

#include "assets/fonts.h"
#include "harness/rig.h"
#include "screens/dormant/room_panels.h"
#include "screens/story/view_panels.h"
#include "shell/transitions.h"

namespace tessaryn {
namespace {

using Stage = StoryPanel::Stage;

int step_until_stage(Rig& rig, const StoryPanel& panel, Stage stage) {
  return rig.step_until([&] { return panel.stage() == stage; });
}

Rect picture_of(const Instance& panel) { return Rect::around(panel.position, panel.size()); }

// Two opposite corners are enough, because both rectangles are parallel to the axes.
bool holds(const Rect& outer, const Rect& inner) {
  return outer.contains(inner.corner()) && outer.contains(inner.corner() + inner.size());
}

void expect_whole_caption_within_picture(Rig& rig, const StoryPanel& panel) {
  for (const auto& caption : rig.frame().texts) {
    // The bounds are measured at the font's own size, then scaled as the caption was drawn. A
    // closing full stop or exclamation mark shows that the typing has reached the end of the text.
    const Vec2 size = text_bounds(f_story_ipad, caption.text, align::top_left).size() * caption.look.scale.x;
    EXPECT_TRUE(holds(picture_of(panel), Rect::at(caption.position, size))) << caption.text;
    EXPECT_TRUE(caption.text.ends_with('.') || caption.text.ends_with('!')) << caption.text;
  }
}

TEST(Story, LeftAloneBothPlayThroughToThePreLevelScreen) {
  for (Vec2 display : every_display) {
    Rig rig({.screen = Screen::story1, .display = display});
    // The two counts differ by 130 steps, just as the holds of the panels do: 270 + 270 + 250 +
    // 250 + 120 = 1160 here against 150 + 150 + 270 + 270 + 190 = 1030 in story2.
    EXPECT_NEAR(rig.step_until_in(Screen::story2), 1630, 15);
    EXPECT_NEAR(rig.step_until_in(Screen::loading), 1500, 15);
    EXPECT_EQ(rig.game.next_room, Screen::prelevel);
  }
}

TEST(Story, EveryPanelIsReadAtTheCentreAndEndsOnAPageThatFitsTheRoom) {
  for (Vec2 display : every_display) {
    for (Screen story : {Screen::story1, Screen::story2}) {
      Rig rig({.screen = story, .display = display});
      const Rect room = Rect::at({}, rig.game.room().size);
      std::vector<Rect> page;
      for (const StoryPanel& panel : rig.game.all<StoryPanel>()) {
        SCOPED_TRACE(panel.sprite->name);
        // Counted from the room's start for the first panel and from the settling of the one
        // before for the others, so a panel that set off early or late would show here.
        EXPECT_NEAR(step_until_stage(rig, panel, Stage::holding), 31, 1);
        EXPECT_LT(distance(panel.position, room.centre()), 45);
        EXPECT_EQ(panel.scale.x, rig.game.layout.factor());
        EXPECT_LT(panel.depth, rig.the<o_story_parent>().depth);

        step_until_stage(rig, panel, Stage::settled);
        EXPECT_TRUE(rig.frame().texts.empty());
        EXPECT_GT(panel.depth, rig.the<o_story_parent>().depth);
        EXPECT_TRUE(holds(room, picture_of(panel)));
        // Comparing each newly settled panel with those before it covers every pair once, ten
        // pairs for five panels.
        for (const Rect& earlier : page) EXPECT_FALSE(earlier.overlaps(picture_of(panel)));
        page.push_back(picture_of(panel));
      }
      EXPECT_EQ(page.size(), 5u);
      EXPECT_EQ(rig.step_until([&] { return rig.the<o_story_parent>().opacity == 0; }), 45);
    }
  }
}

TEST(Story, CaptionsAreTypedOutInFullWithinTheirPictures) {
  Rig rig({.screen = Screen::story1, .display = display_169_m});
  step_until_stage(rig, rig.the<o_story1_1_ipad>(), Stage::holding);
  // The text ends in a comma here, so the caption is caught in the middle of its typing.
  rig.step(19);
  EXPECT_TRUE(rig.frame().drawn("In 2086,"));

  for (auto [story, holds] : {std::pair{Screen::story1, std::array{270, 270, 250, 250, 120}},
                              std::pair{Screen::story2, std::array{150, 150, 270, 270, 190}}}) {
    rig.enter(story);
    for (const StoryPanel& panel : rig.game.all<StoryPanel>()) {
      step_until_stage(rig, panel, Stage::holding);
      // index() counts from 1, so panel 1 reads holds[0]. Its 270 steps are split into 269 and 1:
      // the caption must still be whole on the last held step, and the very next step must start
      // the flight back.
      rig.step(holds[panel.index() - 1] - 1);
      EXPECT_EQ(rig.frame().texts.size(), panel.is<o_story1_5_ipad>() ? 0u : 1u);
      expect_whole_caption_within_picture(rig, panel);
      rig.step();
      EXPECT_EQ(panel.stage(), Stage::flying_back);
    }
  }
}

TEST(Story, APressSkipsOneStoryHoweverOftenItComes) {
  Rig rig({.screen = Screen::story1});
  for (int taps = 0; taps < 3; ++taps) rig.tap({100, 100});
  rig.hit(Key::back);
  EXPECT_EQ(rig.game.count<Transition>(), 1);
  // A transition takes 20 steps to change the screen. Fewer are left after the first tap started
  // it, so the later presses have not begun it anew.
  EXPECT_LT(rig.step_until_in(Screen::story2), 20);

  ASSERT_GT(rig.step_until([&] { return rig.game.exists<o_story_skip>(); }), 1000);
  rig.step(140);
  // This press comes when the story is about to end by itself; after 12 more steps there must
  // still be just one transition.
  rig.tap({100, 100});
  rig.step(12);
  EXPECT_EQ(rig.game.count<Transition>(), 1);
  EXPECT_LT(rig.step_until_in(Screen::loading), 10);
}

TEST(Story, TheBackKeyGoesBackOneScreenUntilTheFirstPanelHasSettled) {
  Rig rig({.screen = Screen::story2});
  rig.hit(Key::back);
  // The tap would skip the story forwards, but the way back has already begun and wins: one
  // transition, one click.
  rig.tap({100, 100});
  EXPECT_EQ(rig.game.count<Transition>(), 1);
  EXPECT_EQ(rig.mixer.times_played(sd_button_click), 1);
  ASSERT_GT(rig.step_until_in(Screen::story1), 0);
  rig.hit(Key::back);
  ASSERT_GT(rig.step_until_in(Screen::main_menu), 0);
  EXPECT_TRUE(rig.game.story);

  rig.enter(Screen::story1);
  step_until_stage(rig, rig.the<o_story1_1_ipad>(), Stage::settled);
  rig.hit(Key::back);
  EXPECT_FALSE(rig.game.exists<Transition>());
}

// Enters a story's room with these panels in the places of its own.
template <class... Panels>
void enter_with(Rig& rig, Screen story) {
  Room room = rig.game.room_of(story);
  std::vector<Vec2> places;
  // The predicate has a second job: it notes the place of each panel it removes, so places keeps
  // the order of room.placed.
  std::erase_if(room.placed, [&](const auto& placed) {
    if (placed->template is<StoryPanel>()) places.push_back(placed->position);
    return placed->template is<StoryPanel>();
  });
  // The comma fold runs from left to right, giving the first type the first place. There must be
  // no more types than removed panels, as place is advanced without a look at the end.
  auto place = places.begin();
  ((room.place<Panels>(*place++).scale = 0.5), ...);
  rig.game.enter(std::move(room));
}

void enter_with_room_panels(Rig& rig, Screen story) {
  if (story == Screen::story1)
    enter_with<o_story1_1, o_story1_2, o_story1_3, o_story1_4, o_story1_5>(rig, story);
  else enter_with<o_story2_1, o_story2_2, o_story2_3, o_story2_4, o_story2_5>(rig, story);
}

TEST(RoomRelativeStory, OpensWithATunePlaysThroughAndEndsInSilence) {
  for (auto [story, opening, track] : {std::tuple{Screen::story1, &sd_story1_intro, &mu_story_b},
                                       std::tuple{Screen::story2, &sd_story2_intro, &mu_story_a}}) {
    Rig rig;
    enter_with_room_panels(rig, story);
    EXPECT_EQ(rig.mixer.times_played(*opening), 1);
    for (const StoryPanel& panel : rig.game.all<StoryPanel>()) {
      ASSERT_GT(step_until_stage(rig, panel, Stage::holding), 0);
      EXPECT_LT(distance(panel.position, panel.room_centre()), 10.1);
      EXPECT_EQ(rig.mixer.loop_of(*track)->gain, 1);
      ASSERT_GT(step_until_stage(rig, panel, Stage::settled), 0);
      // Each panel is placed at scale 0.5, so 0.6 and 0.7 are sizes that the three panels take on
      // for themselves.
      EXPECT_EQ(panel.scale.x, (panel.is<o_story1_2>()               ? 0.6
                                : panel.is<o_story1_3, o_story1_4>() ? 0.7
                                                                     : 0.5));
    }
    EXPECT_EQ(rig.mixer.loop_of(*track)->gain, 0);
    rig.hit(Key::back);
    EXPECT_FALSE(rig.game.exists<Transition>());
    EXPECT_GT(rig.step_until([&] { return rig.game.exists<o_transition_out>(); }), 140);
  }
}

TEST(RoomRelativeStory, TheBackKeyStillWorksAfterTheFirstPanel) {
  Rig rig;
  enter_with_room_panels(rig, Screen::story2);
  // Unlike the panels of the test before last in the Story group, these let the back key through
  // while a later panel is held.
  step_until_stage(rig, rig.the<o_story2_4>(), Stage::holding);
  rig.hit(Key::back);
  EXPECT_EQ(rig.mixer.loop_of(mu_story_a)->fade_ms, 700);
  EXPECT_GT(rig.step_until_in(Screen::story1), 0);
}

}  // namespace
}  // namespace tessaryn
