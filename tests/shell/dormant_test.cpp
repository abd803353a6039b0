/*
 * Exercises parts of the shell one at a time: the frozen screenshot, the scaled narrow room class,
 * the laptop's mouse and tablet states, the delayed full-screen window and the device check. Each
 * test sets up its own rig or device and drives it with scripted input, so no state passes between
 * them.
 */
#include <gtest/gtest.h>

#include "assets/sprites/menu.h"
#include "harness/rig.h"
#include "screens/menu/menubar.h"
#include "shell/dormant/convertible.h"
#include "shell/dormant/device_strength.h"
#include "shell/dormant/fullscreen.h"
#include "shell/dormant/screenshot.h"

namespace tessaryn {
namespace {

TEST(ScreenshotMode, HoldsAPictureOfTheGameUntilTheThirdPress) {
  Rig rig({.screen = Screen::screenshot});
  rig.step(30);
  const o_menubar& bar = rig.the<o_menubar>();
  // Three pixels beside the snapshot point is not enough to freeze the game; the exact position
  // is.
  rig.move(rig.the<o_snapshot>().position + Vec2{3, 0});
  EXPECT_FALSE(rig.the<o_screenshot>().frozen());

  const Vec2 frozen_at = bar.position;
  rig.move(rig.the<o_snapshot>().position);
  EXPECT_TRUE(rig.canvas.drawn(s_menubar)) << "the picture was taken while there was something to see";
  rig.tap({500, 500});
  rig.tap({500, 500});
  // While the picture is held, one instance counts as present. The menu bar is out of that count,
  // yet bar can still be read and must not have moved.
  EXPECT_EQ(rig.game.count<Instance>(), 1);
  EXPECT_EQ(bar.position, frozen_at);

  rig.tap({500, 500});
  EXPECT_LT(bar.position.x, frozen_at.x);
  EXPECT_TRUE(rig.frame().drawn(s_menubar));
  EXPECT_EQ(rig.canvas.live_images, 0);
}

TEST(ScaledNarrowClass, EveryScreenCanBeEnteredSteppedAndDrawn) {
  for (int number = static_cast<int>(Screen::logo); number <= static_cast<int>(Screen::loading); ++number) {
    const auto screen = static_cast<Screen>(number);
    Rig rig({.display = display_169_m});
    // The class is forced before the room is entered, since the room's name is chosen by it.
    rig.game.layout.screen_shape = ScreenShape::shape_43_m;
    rig.enter(screen);
    SCOPED_TRACE(rig.game.room().name);
    EXPECT_EQ(rig.game.room().name, room_name(screen, ScreenShape::shape_43_m));
    bool shown = false;
    for (int steps = 0; steps < 400; ++steps) {
      rig.step();
      // The |= does not short-circuit, so all 400 steps are drawn even after something has been
      // seen.
      shown |= !rig.frame().sprites.empty() || !rig.canvas.texts.empty();
    }
    EXPECT_TRUE(shown);
  }
}

TEST(Convertible, TellsAMouseFromAFingerAndADeskFromTheHands) {
  Rig rig;
  const auto& laptop = rig.game.create<Convertible>({});
  const auto hover = [&](int steps) {
    for (int i = 1; i <= steps; ++i) rig.move({100.0 + i, 100});
    rig.step();
  };
  rig.step();
  // Five moves in a row still pass for a finger and six for a mouse. A tap then puts the state
  // back to tablet at once.
  hover(5);
  EXPECT_EQ(laptop.state, o_ultrabook::State::tablet);
  hover(6);
  EXPECT_EQ(laptop.state, o_ultrabook::State::mouse);
  rig.tap({900, 900});
  EXPECT_EQ(laptop.state, o_ultrabook::State::tablet);

  EXPECT_TRUE(laptop.tablet);
  // Held still for 30 steps, the laptop counts as standing on a desk; one change of held_at takes
  // it back into the hands.
  rig.step(30);
  EXPECT_FALSE(laptop.tablet);
  rig.device.held_at.x = 0.05;
  rig.step();
  EXPECT_TRUE(laptop.tablet);
}

TEST(Fullscreen, SpreadsTheWindowOnItsSixthStep) {
  Rig rig;
  rig.game.create<o_fullscreen>({});
  rig.step(5);
  EXPECT_EQ(rig.device.window, Rect{});
  rig.step();
  EXPECT_EQ(rig.device.window, Rect::at({}, display_43));
}

TEST(DeviceStrength, OnlyOldIosDevicesAreWeak) {
  ScriptedDevice device;
  device.device_kind = DeviceKind::tablet;
  EXPECT_TRUE(sc_get_device_strength(device));
  device.system = OperatingSystem::ios;
  // Both conditions are needed: the same tablet is strong without iOS, and a sharp tablet is
  // strong with it.
  EXPECT_FALSE(sc_get_device_strength(device));
  device.device_kind = DeviceKind::sharp_tablet;
  EXPECT_TRUE(sc_get_device_strength(device));
}

}  // namespace
}  // namespace tessaryn
