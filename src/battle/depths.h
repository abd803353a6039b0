// What is drawn over what in a battle; greater is further back.
#pragma once

namespace tessaryn::depths {

// Ranks what a battle draws on one scale, listed from back to front. The gaps matter as well as
// the order, since some code subtracts from a named depth to get in front of it: `panel - 20` is
// -1120, which also passes `medallion` at -1110.
inline constexpr double sky = 10000;
inline constexpr double black_hole = 1500;  // behind all that sinks into it
inline constexpr double beacon = 50;
inline constexpr double smoke = 5;
inline constexpr double alien = 4;
inline constexpr double barrier = 3;
inline constexpr double overlay = 2;
inline constexpr double ground = 1;
inline constexpr double nuke = 0.5;
inline constexpr double shot = 0;
inline constexpr double weapon = -2;
inline constexpr double base = -3;
inline constexpr double heat_missile = -4;
inline constexpr double muzzle_flare = -4;
inline constexpr double base_fitting = -5;
// In front of `base_fitting`, so the signal is drawn over the lamps.
inline constexpr double turn_light = -6;
inline constexpr double ice = -8;
inline constexpr double shield = -9;
inline constexpr double slot = -10;
inline constexpr double robot = -12;
inline constexpr double booster = -14;
inline constexpr double interlude = -52;
inline constexpr double tractor = -56;
inline constexpr double cow = -58;
inline constexpr double explosion = -100;
inline constexpr double tap_marker = -200;
inline constexpr double hud = -900;
inline constexpr double banner = -950;
// Just behind the pause button and its veil, whereas `prize` lies in front of them.
inline constexpr double paused_prize = -999;
inline constexpr double pause_button = -1000;  // and its veil
inline constexpr double prize = -1002;
inline constexpr double particles = -1005;
inline constexpr double panel = -1100;
inline constexpr double bonus_unit = -1105;
inline constexpr double medallion = -1110;

}  // namespace tessaryn::depths
