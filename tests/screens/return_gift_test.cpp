/*
 * A holder whose return_reward is set turns the trip from the main menu to prelevel into a visit
 * to the gift screen, and the tests follow that gift into the save. A holder without a reward only
 * leaves a reminder and is gone once prelevel is reached. The tests create the holder themselves,
 * since the gift depends on what it carries through the loading room.
 */
#include "screens/dormant/return_gift.h"

#include <gmock/gmock.h>

#include "harness/rig.h"

namespace tessaryn {
namespace {

// The single step comes before the wait because any screen other than loading ends the wait, the
// one being left included.
Screen after_loading(Rig& rig, Screen destination) {
  rig.game.sc_load(destination);
  rig.step();
  rig.step_until([&] { return rig.game.screen() != Screen::loading; });
  return rig.game.screen();
}

TEST(ReturnGift, IsGrantedAndSavedOnceOnTheWayToThePrelevelScreen) {
  for (Vec2 display : every_display) {
    Rig rig({.screen = Screen::main_menu, .display = display, .save = {{"Stack3", 4}}});
    rig.game.create<o_notifications>({}).return_reward = BoosterType::booster_freeze;
    EXPECT_EQ(after_loading(rig, Screen::main_menu), Screen::main_menu);
    ASSERT_EQ(after_loading(rig, Screen::prelevel), Screen::gift);
    rig.step(60);
    EXPECT_TRUE(rig.frame().drawn("Booster Gift!"));
    EXPECT_THAT(rig.canvas.loaded_late, testing::IsEmpty());

    rig.tap<o_dialog_button_notification>();
    // The second tap must add nothing: Stack3 goes from 4 to 5 with a single write.
    rig.tap<o_dialog_button_notification>();
    ASSERT_NE(rig.step_until_in(Screen::prelevel), -1);
    EXPECT_EQ(rig.saved("Stack3"), 5);
    EXPECT_EQ(rig.storage.writes, 1);
    EXPECT_FALSE(rig.game.exists<o_notifications>());
  }
}

TEST(ReturnGift, RestsAboveTheMiddleInBothNarrowClasses) {
  for (ScreenShape shape : {ScreenShape::shape_43, ScreenShape::shape_43_m}) {
    Rig rig;
    rig.game.layout.screen_shape = shape;
    rig.enter(Screen::gift);
    rig.step(60);
    const auto& panel = rig.the<o_notifications_panel>();
    EXPECT_TRUE(panel.at_rest());
    EXPECT_LE(panel.position.y, panel.room_centre().y - panel.f(50));
  }
}

TEST(ReturnGift, AHolderWithoutAGiftRemindsOnceAndEndsInTheLoadingRoom) {
  Rig rig({.screen = Screen::main_menu});
  rig.game.create<o_notifications>({});
  for (double today : {46000.5, 46002.25}) {
    rig.device.now = today;
    rig.the<o_notifications>().scheduling.set(1);
    rig.step();
  }
  ASSERT_EQ(rig.services.notifications.size(), 1u);
  // 46002.25 + 7 = 46009.25. The first pass alone would give 46007.5, so the one entry left
  // carries the date of the second.
  EXPECT_EQ(rig.services.notifications.begin()->second.date_time, 46009.25);
  EXPECT_EQ(rig.saved("Rmt"), 46009.25);

  EXPECT_EQ(after_loading(rig, Screen::prelevel), Screen::prelevel);
  EXPECT_FALSE(rig.game.exists<o_notifications>());
}

}  // namespace
}  // namespace tessaryn
