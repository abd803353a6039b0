// Save files for the test player to start from.
#pragma once

#include "harness/stand_ins.h"

namespace tessaryn {

// Every card seen, a full purse, and random stocks and upgrades.
SaveValues rich_save(std::uint64_t seed);
// The same, with many values negative, fractional or huge.
SaveValues mangled_save(std::uint64_t seed);

}  // namespace tessaryn
