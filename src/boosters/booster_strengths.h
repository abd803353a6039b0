// How strong each booster is before any upgrade. The effects are measured by these numbers and the shop's
// descriptions quote them, so that what a row promises is what a battle gives. An upgrade's bonus is added
// to each.
#pragma once

namespace tessaryn {

// Time Distortion, Time Freeze, Plasma Shield, Mini Turret and Signal Interpolation.
inline constexpr double effect_seconds = 5;
inline constexpr double black_hole_seconds = 6;

// Health that Base Repair gives back, and rounds that Ammo Reinforcement delivers.
inline constexpr double repair_points = 30;
inline constexpr double ammo_units = 5;

// Armageddon's blasts after the first one.
inline constexpr double armageddon_chain = 10;

// Bullets in one burst of the Machine Gun.
inline constexpr int shortest_burst = 3;
// Every shot of the Laser Gun has its middle beam; the upgrades add beams beside it.
inline constexpr int middle_beams = 1;
// What one shot of the Lightning Gun strikes: the first bolt's target, and those the chain goes on to.
inline constexpr int chain_targets = 3;

// The Repair Robot mends a wreck by this much in every round of his work, one round every few steps.
inline constexpr double robot_repair = 1;
inline constexpr int robot_work_interval = 6;

}  // namespace tessaryn
