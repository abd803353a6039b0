// What the shop sells and what it asks for it.
#pragma once

#include <array>

#include "shell/booster_type.h"
#include "shell/progress.h"

namespace tessaryn {

enum class Currency { cogs, plasma };

struct Price {
  double amount = 0;
  Currency currency = Currency::cogs;
};

struct BoosterPrices {
  Price unit;
  Price upgrade;            // of each of the three levels
  double gain;              // what a level adds to the booster's effect
  double last_gain = gain;  // what the top level adds instead
};

constexpr PerBooster<BoosterPrices> sc_set_prices() {
  constexpr auto cogs = [](double amount) { return Price{amount, Currency::cogs}; };
  constexpr auto plasma = [](double amount) { return Price{amount, Currency::plasma}; };
  return {{
      {cogs(20), plasma(1), 20},      // Base Repair
      {cogs(30), plasma(1), 5},       // Ammo Reinforcement
      {cogs(40), plasma(2), 2},       // Time Distortion
      {cogs(50), plasma(2), 2},       // Time Freeze
      {cogs(60), plasma(5), 2},       // Plasma Shield
      {plasma(1), plasma(7), 10},     // Armageddon
      {cogs(150), plasma(12), 1},     // Machine Gun
      {cogs(125), plasma(10), 2},     // Mini Turret
      {cogs(300), plasma(12), 1},     // Heat Missile Launcher
      {cogs(185), plasma(10), 2},     // Signal Interpolation
      {cogs(400), plasma(15), 1, 2},  // Laser Gun
      {plasma(1), plasma(10), 0.5},   // Repair Robot
      {plasma(2), plasma(15), 1},     // Lightning Gun
      {cogs(300), plasma(11), 2},     // Black Hole
      {plasma(3), plasma(20), 1},     // Plasma Cannon
  }};
}

inline constexpr PerBooster<BoosterPrices> prices = sc_set_prices();

// What reaching `level` adds to the booster's effect: the one rule for the upgrade that is bought and for
// the shop's word on it.
constexpr double level_gain(BoosterType type, double level) {
  return level < top_upgrade_level ? prices[type].gain : prices[type].last_gain;
}

// What a tile of the Currency tab pays.
struct CogPack {
  std::string_view label;
  double reward;
  Price price;
};

inline constexpr std::array<CogPack, 4> cog_packs{{
    {"15", 15, {}},
    {"1,500", 1500, {5, Currency::plasma}},
    {"4,000", 4000, {10, Currency::plasma}},
    {"10,000", 10000, {25, Currency::plasma}},
}};

// This one is paid for by watching a video.
inline constexpr int video_pack = 0;

}  // namespace tessaryn
