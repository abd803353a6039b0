/*
 * Builds save files from a seed; the second function starts from the first one's result and spoils
 * it.
 */
#include "harness/player/saves.h"

#include "harness/rig.h"

namespace tessaryn {

SaveValues rich_save(std::uint64_t seed) {
  Random dice(seed);
  SaveValues save = veteran_save({{"Coins", 50000}, {"Plasma", 900}});
  for (int type = 0; type < total_boosters; ++type) {
    const std::string number = std::to_string(type);
    save["Stack" + number] = dice.pick({0, 1, 5, 98, 99});
    // One throw fills both keys, so the two agree for each type.
    save["Upgrade" + number] = save["Value" + number] = dice.integer(0, 2);
  }
  return save;
}

SaveValues mangled_save(std::uint64_t seed) {
  Random dice(seed);
  SaveValues save = rich_save(seed);
  // The loop below changes only keys that are in the map, so these are put there first, over any
  // value they had.
  for (const char* key : {"Hscore", "PrelevelTA", "PrelevelTB", "Aliens", "Total_Cogs", "Total_Plasma",
                          "Top_Level", "Black_Hole", "Nuke", "Tesla", "Merchant", "analytics"}) {
    save[key] = 0;
  }
  for (auto& [key, value] : save) {
    if (dice.coin())
      value =
          dice.pick({-1e300, -5000.0, -5.0, -1.0, -0.5, 0.0, 0.001, 0.5, 2.5, 7.0, 98.5, 1e4, 3e9, 1e300});
  }
  return save;
}

}  // namespace tessaryn
