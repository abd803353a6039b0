/*
 * Feeds a ScrollingList one pointer state per step and checks how far it has scrolled. Scroller
 * keeps the pointer between calls, so successive hold calls continue one grip until let_go ends
 * it.
 */
#include "ui/scrolling_list.h"

#include <gtest/gtest.h>

#include "harness/stand_ins.h"

namespace tessaryn {
namespace {

constexpr double knob_x = 1699;
constexpr double knob_top = 413;
// The knob can move 1082 - 413 = 669 pixels, half the list's travel of 1338.
constexpr double knob_bottom = 1082;
// The list moves two pixels for each of the knob's.
constexpr EndClamp ends{.length = 1506, .travel = 1338};

struct Scroller {
  explicit Scroller(bool knob_slips = false)
      : list(canvas, {{1024, 768}, 1, {370, 400, 1610, 1150}, knob_bottom, 400, 1150, knob_slips}, ends) {}

  void hold(std::initializer_list<Vec2> points) {
    for (Vec2 point : points) {
      pointer.held = true;
      pointer.position = point;
      step();
    }
  }
  void let_go(int steps = 1) {
    pointer.held = false;
    for (int i = 0; i < steps; ++i) step();
  }
  // The area that can be gripped is worked out anew each step, because it moves with the knob.
  void step() { list.step(pointer, Rect::at(list.knob_position() - Vec2{24, 0}, {48, 84})); }

  // Must stay above the list, whose constructor takes it: members are built in order of
  // declaration.
  RecordingCanvas canvas;
  ScrollingList list;
  Pointer pointer;
};

TEST(ScrollingList, FollowsTheFingerAndDriftsOnAfterIt) {
  Scroller s;
  s.hold({{900, 1000}, {900, 900}});
  EXPECT_EQ(s.list.scrolled(), 100);
  EXPECT_EQ(s.list.knob_position().y, knob_top + 50);
  s.let_go(2);
  // Each step of drift is 0.85 of the one before: 100 gives 85, then 72.25.
  EXPECT_DOUBLE_EQ(s.list.scrolled(), 100 + 85 + 72.25);

  s.list.halt();
  s.let_go(5);
  EXPECT_DOUBLE_EQ(s.list.scrolled(), 257.25);
}

TEST(ScrollingList, StopsWhenTheFingerLeavesTheWindowAndResumesWithoutAJump) {
  Scroller s;
  // Only 1000 to 900 and 600 to 590 count. The way covered outside the window is dropped.
  s.hold({{900, 1000}, {900, 900}, {300, 800}, {900, 600}, {900, 590}, {300, 500}});
  s.let_go(10);
  EXPECT_EQ(s.list.scrolled(), 110);
}

TEST(ScrollingList, RestsAtEitherEndAndMovesAsSoonAsTheFingerTurnsBack) {
  Scroller s;
  s.hold({{900, 500}, {900, 1100}});
  EXPECT_EQ(s.list.scrolled(), 0);
  s.hold({{900, 500}});
  // The overshoot at the top is not stored, so the way from 1100 back to 500 counts in full.
  EXPECT_EQ(s.list.scrolled(), 600);

  s.let_go(60);
  EXPECT_EQ(s.list.scrolled(), ends.travel);
  EXPECT_EQ(s.list.knob_position().y, knob_bottom);
  s.hold({{900, 500}, {900, 510}});
  EXPECT_EQ(s.list.scrolled(), ends.travel - 10);
}

TEST(ScrollingList, TheKnobMovesItOnlyWithinTheBandAndNeverDrifts) {
  Scroller s;
  // Once gripped, the knob follows the height alone: 100 pixels down scroll 200, though the
  // pointer has moved sideways.
  s.hold({{knob_x, 450}, {900, 550}});
  EXPECT_EQ(s.list.scrolled(), 200);
  s.hold({{knob_x, 1200}});
  EXPECT_EQ(s.list.scrolled(), 200);

  s.let_go();
  EXPECT_TRUE(s.list.knob_just_held());
  s.let_go();
  EXPECT_FALSE(s.list.knob_just_held());
  EXPECT_EQ(s.list.scrolled(), 200);
}

TEST(ScrollingList, ASlippingKnobIsLostWhenThePointerStrays) {
  Scroller s(true);
  s.hold({{knob_x, 450}, {knob_x, 480}, {knob_x + 100, 500}, {knob_x + 100, 600}});
  // Only the 30 pixels from 450 to 480 count, twice over.
  EXPECT_EQ(s.list.scrolled(), 60);
}

}  // namespace
}  // namespace tessaryn
