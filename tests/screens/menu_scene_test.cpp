/*
 * Runs the animated scene behind the main menu step by step and checks that things come, move and
 * go on time and in place. Expected positions go through the rig's Layout, as the room and the
 * paths depend on the display. Some tests place or resize objects by hand to force a meeting or a
 * full sky.
 */
#include <gmock/gmock.h>

#include "assets/sprites/menu.h"
#include "content/menu_paths.h"
#include "harness/rig.h"
#include "screens/menu/alien_hole.h"
#include "screens/menu/buttons.h"
#include "screens/menu/earth.h"
#include "screens/menu/menubar.h"
#include "screens/menu/missiles.h"
#include "screens/menu/vortex.h"

namespace tessaryn {
namespace {

using testing::ElementsAreArray;

// The number of the path that begins here, or 0.
int path_from(const PathSet& paths, Vec2 point, double within = 0.01) {
  // Paths are numbered from 1, which leaves 0 free for no match. If two begin within reach of the
  // point, the lower number wins.
  for (int number = 1; number <= menu_path_count; ++number) {
    if (distance(paths[number].start(), point) <= within) return number;
  }
  return 0;
}

TEST(MenuScene, TheBarBringsTheButtonsToRestInsideTheRoomAndLeavesTheCloudsDrifting) {
  for (Vec2 display : every_display) {
    Rig rig({.screen = Screen::main_menu, .display = display});
    const auto& bar = rig.the<o_menubar>();
    EXPECT_TRUE(rig.game.passed_logo);
    ASSERT_GT(rig.step_until([&] { return bar.speed == 0; }), 0);

    const Vec2 room = rig.game.room().size;
    // The bar rests with its right end 100 scaled units past the room's edge, yet the buttons must
    // end inside.
    EXPECT_NEAR(bar.position.x + bar.size().x / 2, room.x + rig.game.layout.f(100), 0.01);
    for (const o_buttons& button : rig.game.all<o_buttons>()) {
      EXPECT_EQ(button.speed, 0);
      EXPECT_LT(button.box().right, room.x);
    }
    EXPECT_NEAR(rig.the<o_clouds>().velocity().y, 0.6, 1e-9);
  }
}

TEST(MenuScene, EachCoreSendsItsAliensOnTheirStepsAndPaths) {
  Rig rig({.screen = Screen::main_menu});
  const PathSet& paths = menu_paths(rig.game.layout).aliens;
  std::vector<std::pair<int, int>> sent;
  for (int step = 1; step <= 230; ++step) {
    rig.step();
    for (o_alien_hole& alien : rig.game.all<o_alien_hole>()) {
      // An alien may have moved along its path before it is seen here, so one step at its speed is
      // allowed for in the distance.
      sent.emplace_back(step, path_from(paths, alien.position, alien.speed + 0.01));
      alien.destroy();
    }
  }
  // The first core leaves out its path 4; the second is made on step 70, the third on step 210.
  const std::pair<int, int> expected[]{{9, 7},   {54, 10}, {69, 11},  {85, 1},  {99, 7}, {130, 2},
                                       {175, 3}, {190, 4}, {190, 11}, {220, 5}, {225, 1}};
  // Path 1 shows the rhythm: it is used 15 steps after a core is made, on 85 for the core of step
  // 70 and on 225 for that of step 210.
  EXPECT_THAT(sent, ElementsAreArray(expected));
}

TEST(MenuScene, PathsBeginOnTheVortexOrTheEarthAndAliensLeaveOutOfSight) {
  for (Vec2 display : every_display) {
    Rig rig({.screen = Screen::main_menu, .display = display});
    const Layout& layout = rig.game.layout;
    const Rect room = Rect::at({}, layout.room_size());
    for (const Path& path : menu_paths(layout).aliens.paths) {
      EXPECT_LT(distance(path.start(), rig.the<o_vortex5>().position), layout.f(150));
      const Vec2 end = path.start() + layout.f(path.end() - path.start());
      // Half the sprite's width must fit between the path's end and the room, or an alien would
      // vanish in view.
      EXPECT_GT(distance(room, end), layout.f(s_alien_basic_menu.width() / 2));
    }
    for (const Path& path : menu_paths(layout).missiles.paths) {
      EXPECT_LT(distance(path.start(), rig.the<o_earth>().position), layout.f(1170));
    }
  }
}

TEST(MenuScene, AMissileBurstsOnlyAnAlienOfAboutItsOwnSize) {
  struct Case {
    bool exploding;
    double missile_scale;
    double alien_scale;
    bool bursts;
  };
  // Size counts in one direction: a missile 0.1 larger than the alien bursts it and one 0.2 larger
  // does not, but a much smaller one does, 0.3 against 0.9. At 0.15 each, equal size is not
  // enough.
  for (const Case& c : {Case{true, 0.5, 0.4, true}, Case{true, 0.3, 0.9, true}, Case{true, 0.6, 0.4, false},
                        Case{true, 0.15, 0.15, false}, Case{false, 0.5, 0.5, false}}) {
    Rig rig({.screen = Screen::main_menu});
    auto& missile = rig.game.create<o_missile_main>({}, Path({{500, 500}, {500, 0}}));
    missile.exploding = c.exploding;
    missile.scale = c.missile_scale;
    const Handle alien = rig.game.create<o_alien_hole>({500, 500});
    alien->scale = c.alien_scale;
    rig.step();

    SCOPED_TRACE(testing::Message() << c.missile_scale << " meets " << c.alien_scale);
    EXPECT_EQ(alien.lost(), c.bursts);
    EXPECT_EQ(rig.game.exists<o_missile_effect_main>(), !c.bursts);
    EXPECT_EQ(rig.game.count<o_main_explosion>(), c.bursts ? 3 : 1);
  }
}

TEST(MenuScene, RunsOnWithoutGapsOrPilingUp) {
  Rig rig({.screen = Screen::main_menu, .display = display_169_m});
  for (int step = 0; step < 7000; ++step) {
    rig.step();
    for (int generations : {rig.game.count<o_earth>(), rig.game.count<o_clouds>(),
                            rig.game.count<o_vortex3>(), rig.game.count<o_vortex5>()}) {
      // A successor may overlap the one it replaces, but there must be no step with none and no
      // step with three.
      ASSERT_TRUE(generations == 1 || generations == 2) << "step " << step;
    }
    ASSERT_EQ(rig.game.count<o_missile_effect_main>(), rig.game.count<o_homing_main>());
    ASSERT_LT(rig.game.count<Instance>(), 70);
    if (step % 50 == 0) rig.frame();
  }
  EXPECT_THAT(rig.canvas.loaded_late, testing::IsEmpty());
}

TEST(MenuScene, SparklesWaitWhileTheSettingsAreOpenAndGiveUpOnAFullSky) {
  Rig rig({.screen = Screen::main_menu});
  const ParticleSystem& sparkles = rig.game.particle_system;
  rig.step(100);
  EXPECT_GT(sparkles.size(), 0);

  rig.tap<o_settings>();
  rig.step(40);
  EXPECT_EQ(sparkles.size(), 0);
  rig.hit(Key::back);
  rig.step(12);
  EXPECT_GT(sparkles.size(), 0);

  // At this size the vortex leaves no room for a sparkle, so the search for a place has to end
  // without one; the old sparkles die out within the 50 steps.
  rig.the<o_vortex1>().scale = 100;
  rig.step(50);
  EXPECT_EQ(sparkles.size(), 0);
}

}  // namespace
}  // namespace tessaryn
