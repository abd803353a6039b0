// The thirty-two things that a first-sight card can tell of, and what it says of each.
#pragma once

#include <string>
#include <variant>

#include "shell/alien_kind.h"
#include "shell/booster_type.h"

namespace tessaryn {

struct BonusCapsule {
  friend constexpr bool operator==(BonusCapsule, BonusCapsule) = default;
};

using Sighting = std::variant<AlienKind, BoosterType, BonusCapsule>;

std::string_view name_of(Sighting sighting);
// On a touch screen it says "tap" for "click".
std::string description_of(Sighting sighting, bool for_touch);

}  // namespace tessaryn
