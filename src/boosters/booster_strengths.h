// How strong each booster is before any upgrade, in the measure that an upgrade's bonus adds to. The effects
// are measured by this table and the shop's descriptions quote it, so that what a row promises is what a
// battle gives.
#pragma once

#include "shell/booster_type.h"

namespace tessaryn {

inline constexpr PerBooster<int> strength_before_upgrades{{
    30,  // Base Repair: health given back
    5,   // Ammo Reinforcement: rounds delivered
    5,   // Time Distortion: seconds
    5,   // Time Freeze: seconds
    5,   // Plasma Shield: seconds
    10,  // Armageddon: blasts after the first
    3,   // Machine Gun: bullets in a burst
    5,   // Mini Turret: seconds
    0,   // Heat Missile Launcher: extra missiles, which only its upgrades bring
    5,   // Signal Interpolation: seconds
    1,   // Laser Gun: the middle beam of every shot; its upgrades add beams beside it
    1,   // Repair Robot: health mended in one round of his work
    3,   // Lightning Gun: what a shot strikes, the first bolt's target and those the chain goes on to
    6,   // Black Hole: seconds
    0,   // Plasma Cannon: its upgrades widen the blast
}};

// The Repair Robot works a round every few steps.
inline constexpr int robot_work_interval = 6;

}  // namespace tessaryn
