/*
 * Follows the game from its first step: the display picks the room class and surface, the logo
 * gives way to loading and the main menu, and the save file fills the progress. A rig given no
 * screen starts at the logo, which these tests rely on.
 */
#include <gtest/gtest.h>

#include "harness/rig.h"
#include "shell/view_port.h"

namespace tessaryn {
namespace {

TEST(StartUp, SortsTheDisplayIntoItsClass) {
  struct Case {
    Vec2 display;
    std::string_view logo_room;
    Vec2 surface;
  };
  // Only 2880 x 1800 gets a surface unlike its display: 1536 high and 16:9 wide, 1536 x 16 / 9 =
  // 2730 after rounding down. Its ratio of 1.6 falls into the wide class, while 960 x 640 at 1.5
  // does not.
  for (const Case& c : std::initializer_list<Case>{
           {{2048, 1536}, "r_logo", {2048, 1536}},
           {{1920, 1080}, "r_logo_169_m", {1920, 1080}},
           {{2880, 1800}, "r_logo_169", {2730, 1536}},
           {{960, 640}, "r_logo", {960, 640}},
           {{2732, 2048}, "r_logo", {2732, 2048}},
           {{2340, 1080}, "r_logo_169_m", {2340, 1080}},
           {{1080, 1920}, "r_logo_169_m", {1080, 1920}},
           {{1080, 2340}, "r_logo", {1080, 2340}},
       }) {
    Rig rig({.display = c.display});
    EXPECT_EQ(rig.game.room().name, c.logo_room) << c.display.x;
    EXPECT_EQ(rig.canvas.surface_size, c.surface) << c.display.x;
  }
}

TEST(StartUp, ReachesTheMainMenuOnScheduleWithItsTexturesWarm) {
  for (Vec2 display : every_display) {
    Rig rig({.display = display});
    EXPECT_EQ(rig.device.caption, "Tessaryn");
    // 150 steps of logo, then the 20 of a transition.
    EXPECT_EQ(rig.step_until_in(Screen::loading), 150 + 20);
    rig.step(45);
    // Checked while the loading room is still open, so the menu's textures must be there before
    // its first frame.
    for (SpriteSet set : rig.game.room_of(Screen::main_menu).sprites) {
      for (const Sprite* sprite : set)
        EXPECT_TRUE(rig.canvas.resident.contains(sprite->name)) << sprite->name;
    }
    EXPECT_EQ(rig.step_until_in(Screen::main_menu), 10);
  }
}

TEST(StartUp, ReadsTheSaveFile) {
  // Stack15 lies past the last booster type, 14, and must leave no trace in the inventory. Keys
  // that are absent fall back to defaults, such as 0 for plasma and -1 for fire_date.
  Rig rig({.save = {{"Coins", 12}, {"Value11", 1.5}, {"Stack3", 2}, {"Stack15", 4}, {"TutorialB15", 1}}});
  const Progress& progress = rig.game.progress;
  EXPECT_EQ(progress.coins, 12);
  EXPECT_EQ(progress.plasma, 0);
  EXPECT_EQ(progress.fire_date, -1);
  EXPECT_EQ(progress.upgrades[BoosterType::booster_robot].bonus, 1.5);
  EXPECT_TRUE(progress.tutorial.booster_capsule.is_set());
  EXPECT_EQ(rig.game.inventory, std::vector{BoosterType::booster_freeze});
  EXPECT_EQ(rig.storage.writes, 0);
}

TEST(StartUp, TheBackKeyOnTheLogoEndsTheGameAndCopiesOnlyASaveFileThatExists) {
  for (const SaveValues& save : {SaveValues{}, SaveValues{{"Coins", 1}}}) {
    Rig rig({.save = save});
    rig.services.cloud = true;
    rig.hit(Key::back);
    EXPECT_TRUE(rig.game.ended());
    // The size of the save doubles as the expected count: 0 copies without a file, 1 with its
    // single key.
    EXPECT_EQ(rig.services.cloud_copies, static_cast<int>(save.size()));
  }
}

TEST(StartUp, AnIosPhoneSignsInAndShakesHarder) {
  Rig rig({.system = OperatingSystem::ios});
  rig.step(6);
  EXPECT_EQ(rig.services.sign_ins, 1);
  EXPECT_EQ(rig.the<o_view_port>().value, 1.7);
}

}  // namespace
}  // namespace tessaryn
