// The fifteen kinds of one-shot help, which the battle, the shop and the save file all count by.
#pragma once

#include <string_view>

#include "engine/enum_array.h"

namespace tessaryn {

// The numbers are part of the save file's keys, and the frames of the icon sheet.
enum class BoosterType {
  booster_repair,
  booster_ammo,
  booster_slow,
  booster_freeze,
  booster_shield,
  booster_armageddon,
  booster_minigun,
  booster_turret,
  booster_homing,
  booster_chaos,
  booster_laser,
  booster_robot,
  booster_tesla,
  booster_black_hole,
  booster_plasma,
};

// Counted up to the last member, which is where a new type goes.
inline constexpr int total_boosters = static_cast<int>(BoosterType::booster_plasma) + 1;
inline constexpr auto booster_types = members_of<BoosterType, total_boosters>();

template <class T>
using PerBooster = EnumArray<BoosterType, T, total_boosters>;

constexpr double icon_frame(BoosterType type) { return static_cast<int>(type); }

enum class BoosterUse { tap, base };

struct BoosterInfo {
  std::string_view name;
  BoosterUse use;
  // There is room for only three of it on the battlefield: the five weapons, and the black hole.
  bool limited = false;

  // The most units that one start box or one slot holds.
  constexpr int cap() const { return limited ? 3 : 9; }
};

inline constexpr PerBooster<BoosterInfo> booster_info{{
    {"Base Repair", BoosterUse::base},
    {"Ammo Reinforcement", BoosterUse::base},
    {"Time Distortion", BoosterUse::tap},
    {"Time Freeze", BoosterUse::tap},
    {"Plasma Shield", BoosterUse::base},
    {"Armageddon", BoosterUse::tap},
    {"Machine Gun", BoosterUse::base, true},
    {"Mini Turret", BoosterUse::base},
    {"Heat Missile Launcher", BoosterUse::base, true},
    {"Signal Interpolation", BoosterUse::tap},
    {"Laser Gun", BoosterUse::base, true},
    {"Repair Robot", BoosterUse::base},
    {"Lightning Gun", BoosterUse::base, true},
    {"Black Hole", BoosterUse::tap, true},
    {"Plasma Cannon", BoosterUse::base, true},
}};

}  // namespace tessaryn
