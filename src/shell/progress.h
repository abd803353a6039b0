// What the player keeps between launches, and with it the whole schema of the save file.
//
// Values are used as they are read. The file can be edited, so any of them may be negative, fractional
// or huge: go through `to_int` before counting or indexing with one.
#pragma once

#include <string>

#include "engine/ports/storage.h"
#include "engine/reals.h"
#include "shell/alien_kind.h"
#include "shell/booster_type.h"

namespace tessaryn {

inline constexpr std::string_view save_folder = "Tessaryn";
inline constexpr std::string_view save_file_name = "VLX.ini";
inline constexpr std::string_view save_section = "Progress";

// A number that knows its key. Changing it changes only memory; whoever must make the change last
// hands it to `Game::save` in the same step.
class Saved {
 public:
  Saved() = default;
  Saved(const Storage& storage, std::string key, double fallback = 0);
  Saved(Saved&&) = default;
  Saved& operator=(Saved&&) = default;

  operator double() const { return entry_.value; }
  bool is_set() const { return entry_.value != 0; }

  void operator=(double value) { entry_.value = value; }
  void operator+=(double amount) { entry_.value += amount; }
  void operator-=(double amount) { entry_.value -= amount; }

  operator SavedValue() const { return entry_; }
  // For the file to hold another number than memory does.
  SavedValue written_as(double value) const { return {entry_.key, value}; }

 private:
  SavedValue entry_;
};

struct Upgrade {
  Saved level;  // 0 to 3
  Saved bonus;  // what the levels have added to the booster's effect
};

inline constexpr int top_upgrade_level = 3;

// A level, or a bonus that grows by one a level, as a count that is safe whatever the file held.
inline int upgrade_steps(double value) { return std::clamp(to_int(value), 0, top_upgrade_level); }

// Which first-sight cards have had their turn.
struct Sightings {
  PerAlien<Saved> aliens;
  PerBooster<Saved> boosters;
  Saved booster_capsule;
};

struct Progress {
  Progress() = default;
  explicit Progress(const Storage& storage);

  Saved hscore;
  Saved coins;
  Saved plasma;

  PerBooster<Saved> stack;  // owned units outside the start boxes
  PerBooster<Upgrade> upgrades;

  Sightings tutorial;
  Saved prelevel_tutorial;   // the hint on loading a box is done
  Saved prelevel_tutorialb;  // the hint on unloading one is done

  // Over all runs.
  Saved aliens_killed;
  Saved total_cogs;
  Saved total_plasma;
  Saved top_level;
  Saved ac_bh_count;
  Saved ac_nu_count;
  Saved ac_tesla_count;
  Saved merchant_count;
  PerBooster<Saved> ac_boosters_used;

  Saved fire_date;        // of the return notification, -1 for none
  Saved free_cogs_total;  // cog rewards for watched videos
};

// The lifetime counters stop here.
inline constexpr double ac_bh_count_cap = 500;
inline constexpr double ac_nu_count_cap = 250;
inline constexpr double ac_tesla_count_cap = 200;
inline constexpr double merchant_count_cap = 100;

}  // namespace tessaryn
