/*
 * Checks movement along paths, collision shapes under scale and rotation, and the small helpers
 * for numbers and text. The motion tests put probes into a bare world and compare positions after
 * a counted number of steps, or ask about shapes without stepping at all. The helper tests at the
 * end need no world. Most expected values can be worked out by hand from the round numbers used
 * here.
 */
#include "engine/probe.h"

namespace tessaryn {
namespace {

using MotionTest = BareWorld;

// Goes 100 to the right and then 100 down, 200 in all, with a sharp bend so that the length is
// exact.
const Path corner({{100, 100}, {200, 100}, {200, 200}}, Path::Bends::sharp);

TEST_F(MotionTest, APathScalesAboutItsFirstPointAndLeavesTheSpeedAlone) {
  Probe& probe = world.create<Probe>({10, 10}, logger("", {"path end"}));
  probe.speed = 3;
  // Half the size makes the path 100 long, and at a speed of 10 it takes ten steps, from {10, 10}
  // to {60, 60}. Were the speed scaled too, it would take twenty.
  probe.follow(corner, {.speed = 10, .scale = 0.5});
  step(9);
  EXPECT_TRUE(log.empty());
  step();
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(probe.position, (Vec2{60, 60}));
  step();
  // The path over, the probe goes on at its own speed of 3 in the direction in which the path
  // ended, downwards.
  EXPECT_EQ(probe.position, (Vec2{60, 63}));
}

TEST_F(MotionTest, APathCanBeAbsoluteShiftedAndCarriedOn) {
  Probe& probe = world.create<Probe>({});
  probe.follow(corner.shifted({-100, 0}),
               {.speed = 50, .start = PathStart::absolute, .end = PathEnd::carry_on});
  // An absolute path moves the probe to its first point at once, before any step.
  EXPECT_EQ(probe.position, (Vec2{0, 100}));
  step(5);
  // Five steps cover 250. The first 200 end at {100, 200}, and the other 50 begin the path again
  // from there, to the right.
  EXPECT_EQ(probe.position, (Vec2{150, 200}));
}

TEST_F(MotionTest, ShapesFollowScaleAndRotation) {
  // A cup open at the top with walls 10 thick. Scaled by two, its walls are 20 thick and its
  // inside reaches from -80 to 80.
  static constexpr std::array<Vec2, 8> cup{
      {{-50, -50}, {-40, -50}, {-40, 40}, {40, 40}, {40, -50}, {50, -50}, {50, 50}, {-50, 50}}};
  static constexpr std::array<Polygon, 1> shape{cup};
  static constexpr Sprite s_cup{"s_cup", {-50, -50, 50, 50}, 1, {-50, -50, 50, 50}, shape};
  Probe& holder = world.create<Probe>({});
  holder.sprite = &s_cup;
  holder.scale = 2;
  Probe& ball = world.create<Probe>({0, -90});

  // The ball lies in the cup's mouth: the boxes overlap, so their distance is 0, but the outlines
  // do not meet.
  EXPECT_EQ(holder.box_distance(ball), 0);
  EXPECT_FALSE(holder.touches(ball));
  EXPECT_FALSE(holder.crosses({0, -500}, {0, 0}));
  // The point is in the floor, which spans 80 to 100 once scaled.
  EXPECT_TRUE(holder.covers({0, 90}));

  holder.angle = 90;  // the opening now faces left
  EXPECT_TRUE(holder.touches(ball));
  EXPECT_TRUE(holder.crosses({0, -500}, {0, 0}));
  EXPECT_FALSE(holder.touches(Rect{-100, -10, 0, 10}));

  // The ball now spans -91 to -89 and the wall -100 to -80. No edges cross, so a touch must also
  // be found by containment.
  ball.scale = 0.1;  // wholly within the wall
  EXPECT_TRUE(ball.touches(holder));
}

TEST(Reals, TakeWhateverASaveFileHolds) {
  EXPECT_EQ(to_int(2.5), 3);
  // Exactly a half, which rounds up to 1.
  EXPECT_EQ(to_int(100 * 0.005), 1);
  // Limited to a billion, as converting a double beyond the range of int is undefined.
  EXPECT_EQ(to_int(1e300), 1'000'000'000);
  EXPECT_EQ(number_text(1234567), "1234567");
  EXPECT_EQ(number_text(0.5), "0.5");
  // Rounds to zero and must not keep the minus sign.
  EXPECT_EQ(number_text(-0.001), "0");
  EXPECT_EQ(number_text(1e300), "1e+300");
}

TEST(Text, FindsTheGapLeftForANumber) {
  Font font{"f_even", 20};
  font.advances.fill(10);
  // The # breaks the line. The second line has nine characters of 10 each, so centred it runs from
  // -45 to 45, and two lines of 20 give the height.
  EXPECT_EQ(text_bounds(font, "Pay#us    now", align::centre), (Rect{-45, -20, 45, 20}));
  // The gap is the run of four spaces: it starts after "us" at -45 + 20 = -25 and ends 40 later at
  // 15, on the lower line.
  EXPECT_EQ(text_gap(font, "Pay#us    now", align::centre), (Rect{-25, 0, 15, 20}));
}

}  // namespace
}  // namespace tessaryn
