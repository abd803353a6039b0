/*
 * Reads the whole save section into memory, one key for each value. The keys are the file's
 * format, so changing one makes the value stored under the old key read as its fallback.
 */
#include "shell/progress.h"

namespace tessaryn {
namespace {

template <class Index>
std::string numbered(std::string_view family, Index index) {
  // The enum's number becomes part of the key, as in "Stack3" for value 3, so reordering the kinds
  // would hand saved values to the wrong ones.
  return std::string(family) + std::to_string(static_cast<int>(index));
}

}  // namespace

// A missing key gives `fallback`. The key is copied into the entry, not moved, because the read
// right after it still needs it.
Saved::Saved(const Storage& storage, std::string key, double fallback)
    : entry_{key, storage.read(save_section, key).value_or(fallback)} {}

Progress::Progress(const Storage& storage)
    : hscore(storage, "Hscore"),
      coins(storage, "Coins"),
      plasma(storage, "Plasma"),
      prelevel_tutorial(storage, "PrelevelTA"),
      prelevel_tutorialb(storage, "PrelevelTB"),
      aliens_killed(storage, "Aliens"),
      total_cogs(storage, "Total_Cogs"),
      total_plasma(storage, "Total_Plasma"),
      top_level(storage, "Top_Level"),
      ac_bh_count(storage, "Black_Hole"),
      ac_nu_count(storage, "Nuke"),
      ac_tesla_count(storage, "Tesla"),
      merchant_count(storage, "Merchant"),
      fire_date(storage, "Rmt", -1),
      free_cogs_total(storage, "analytics") {
  for (AlienKind kind : alien_kinds) tutorial.aliens[kind] = Saved(storage, numbered("TutorialA", kind));
  for (BoosterType type : booster_types) {
    stack[type] = Saved(storage, numbered("Stack", type));
    // The order follows `Upgrade`: the level comes from the "Upgrade" key and the bonus from the
    // "Value" key.
    upgrades[type] = {Saved(storage, numbered("Upgrade", type)), Saved(storage, numbered("Value", type))};
    tutorial.boosters[type] = Saved(storage, numbered("TutorialB", type));
    ac_boosters_used[type] = Saved(storage, numbered("Boosters_Used", type));
  }
  // Named after the fifteen booster types, and kept so: a sixteenth type would want a card key of its own.
  tutorial.booster_capsule = Saved(storage, "TutorialB15");
}

}  // namespace tessaryn
