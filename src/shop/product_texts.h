// What the shop says about each booster.
#pragma once

#include <string>

#include "shell/booster_type.h"

namespace tessaryn {

// A sentence, and the number that goes into its run of blanks; that is empty where it has none.
struct ProductText {
  std::string sentence;
  std::string number;
};

// `bonus` is what the booster's upgrades have added so far.
ProductText booster_description(BoosterType type, double bonus);
// What the level after `level` would add.
ProductText upgrade_description(BoosterType type, double level);

}  // namespace tessaryn
