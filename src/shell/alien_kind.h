// The sixteen kinds of Martian ship, which the battle, the UFO-pedia and the save file all count by.
#pragma once

#include <string_view>

#include "engine/enum_array.h"

namespace tessaryn {

// The numbers are part of the save file's keys.
enum class AlienKind {
  alien_basic,
  alien_fast,
  alien_small,
  alien_durable,
  alien_repair,
  alien_banshee,
  alien_mothership,
  alien_shield,
  alien_bomber,
  alien_mage,
  alien_freezer,
  alien_doctor,
  alien_laser,
  alien_rescue,
  alien_bonus,
  alien_slot,
};

// Counted up to the last member, which is where a new kind goes.
inline constexpr int total_aliens = static_cast<int>(AlienKind::alien_slot) + 1;
inline constexpr auto alien_kinds = members_of<AlienKind, total_aliens>();

template <class T>
using PerAlien = EnumArray<AlienKind, T, total_aliens>;

inline constexpr PerAlien<std::string_view> alien_names{
    {"Scout", "Hunter", "Lurker", "Battleship", "Mechanic", "Specter", "Mothership", "Vanguard", "Demolisher",
     "Illusionist", "Freezer", "Medic", "Solar Ray", "Rescue Pod", "Vault Keeper", "Merchant"}};

}  // namespace tessaryn
