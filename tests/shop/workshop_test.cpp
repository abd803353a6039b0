/*
 * Counts steps to check the moving scenery behind the pre-level screen: the lamp, the chiming rod,
 * the welder and the title. Where the first steps matter, a plain Rig is used, since a Shopper has
 * already let some pass.
 */
#include "shop/workshop.h"

#include "shop/prelevel_screen.h"
#include "shop/robots.h"
#include "shop/shopper.h"

namespace tessaryn {
namespace {

TEST(Workshop, TheLampsFirstSeriesOfFlickersIsLongOnlyOnce) {
  Rig rig({.screen = Screen::prelevel});
  const o_lamp_light_ipad& lamp = rig.the<o_lamp_light_ipad>();
  // Steps of light and of dark, in turn.
  const std::vector<int> expected{100, 8,   190, 7,   7, 7,   7, 7,   7, 7,  150, 9,  12, 9,  12, 9,  12,
                                  9,   210, 10,  100, 8, 190, 7, 150, 9, 12, 9,   12, 9,  12, 9,  210};
  std::vector<int> spans;
  while (spans.size() < expected.size()) {
    // `before` is captured anew each time round, so every wait ends at the next change of opacity.
    spans.push_back(rig.step_until([&, before = lamp.opacity] { return lamp.opacity != before; }));
  }
  EXPECT_EQ(spans, expected);
}

TEST(Workshop, TheRodChimesOnceARoundButNotAtFirstOrUnderTheShop) {
  constexpr int round = 19 + 220 + 19 + 15;
  Shopper player({}, display_169_m);
  EXPECT_TRUE(player.the<o_prelevel_shop_ipad>().blink);
  player.step(20 * round);
  // One chime per 273 steps; another at the very start would make 21.
  EXPECT_EQ(player.mixer.times_played(sd_laser_hit), 20);

  player.visit();
  const int welds = player.mixer.times_played(sd_robot_loop);
  player.step(2 * round);
  EXPECT_EQ(player.mixer.times_played(sd_laser_hit), 20);
  // Without this, silence before and after would pass as well.
  EXPECT_GT(welds, 0);
  EXPECT_EQ(player.mixer.times_played(sd_robot_loop), welds);
}

TEST(Workshop, TheWelderComesBackToHisPoseAndHisSparksDie) {
  Rig rig({.screen = Screen::prelevel});
  const o_robot_right_arm_ipad& arm = rig.the<o_robot_right_arm_ipad>();
  const Vec2 home = arm.position;
  rig.step(19 + 120);
  EXPECT_NEAR(arm.position.y, home.y - 19, tolerance);
  EXPECT_TRUE(rig.game.exists<o_spark>());

  // Finishes the first cycle of 358 steps and adds nine more, so even a small error per cycle
  // would add up.
  rig.step(19 + 200 + 9 * (19 + 120 + 19 + 200));
  EXPECT_NEAR(distance(arm.position, home), 0, tolerance);
  EXPECT_FALSE(rig.game.exists<o_spark>());
}

TEST(Workshop, TheTitleDropsIntoItsPlaceAndStaysThere) {
  for (Vec2 display : every_display) {
    Rig rig({.screen = Screen::prelevel, .display = display});
    const Vec2& title = rig.the<o_prelevel_title_ipad>().position;
    const double first = title.y;
    rig.step(16);
    const double rest = title.y;
    EXPECT_NEAR(rest - first, rig.game.layout.f(16), tolerance);
    rig.step(50);
    EXPECT_EQ(title.y, rest);
  }
}

}  // namespace
}  // namespace tessaryn
