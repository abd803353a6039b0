// The main menu from back to front. The sparkles lie between the fliers and the bar.
#pragma once

namespace tessaryn::menu_depth {

inline constexpr double backdrop = 3000;
inline constexpr double planets = 80;
inline constexpr double vortex = 70;  // its five layers take this depth and the next four
inline constexpr double earth = 60;
inline constexpr double clouds = 50;
inline constexpr double mask = 40;
inline constexpr double fliers = 30;  // aliens and missiles, which come forward as they grow
inline constexpr double explosions = 20;
inline constexpr double sparkles = 0;
inline constexpr double bar = -10;
inline constexpr double buttons = -20;
inline constexpr double settings_button = -30;  // it draws the veil over all of the above
inline constexpr double settings_panel = -40;

}  // namespace tessaryn::menu_depth
