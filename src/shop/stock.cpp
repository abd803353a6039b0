/*
 * Answers what the player owns and can pay for, and carries out the deals on the progress in
 * memory. The buying functions check neither balance nor room nor level, so callers ask the
 * questions here first.
 */
#include "shop/stock.h"

#include <algorithm>

#include "assets/sounds.h"

namespace tessaryn {
namespace {

// Returns the purse it charged, so that a caller can save it along with the goods.
Saved& pay(Progress& progress, Price price, int units = 1) {
  Saved& purse = price.currency == Currency::cogs ? progress.coins : progress.plasma;
  purse -= price.amount * units;
  return purse;
}

// An edited save file can hold a debt of units, which must not swallow those that are bought.
double stacked_units(const Game& game, BoosterType type) {
  return std::max<double>(0, game.progress.stack[type]);
}

// After the level has been raised.
const Saved& sc_upgrade_value(Upgrade& upgrade, BoosterType type) {
  // Adds the gain of the level just reached to the bonus so far, so it must run once per level.
  upgrade.bonus += level_gain(type, upgrade.level);
  return upgrade.bonus;
}

const Sound& upgrade_sound(double level) {
  // The top level is tested first, since it would also pass the test for 2.
  if (level >= top_upgrade_level) return sd_tesla_shot_2;
  return level >= 2 ? sd_tesla_shot_1 : sd_tesla_shot_3;
}

}  // namespace

double balance(const Game& game, Currency currency) {
  return currency == Currency::cogs ? game.progress.coins : game.progress.plasma;
}

bool can_afford(const Game& game, Price price, int units) {
  return balance(game, price.currency) >= price.amount * units;
}

double owned_units(const Game& game, BoosterType type) {
  const auto box = std::ranges::find(game.starting_data, std::optional(type), &StartBox::type);
  // Boxes with no type never match, and only the first box holding the type is counted.
  return stacked_units(game, type) + (box == game.starting_data.end() ? 0 : box->units);
}

bool has_room_for(const Game& game, BoosterType type, int units) {
  // Exactly 99 is allowed: 94 owned leave room for 5 more, 95 do not.
  return owned_units(game, type) + units <= most_owned_units;
}

bool can_upgrade(const Game& game, BoosterType type) {
  return game.progress.upgrades[type].level < top_upgrade_level;
}

void sc_booster_buy(Game& game, BoosterType type, int units) {
  Saved& stack = game.progress.stack[type];
  stack = stacked_units(game, type) + units;
  // The stack is raised first so that the written count includes the purchase. With 4 stacked and
  // 3 in a box, buying 5 leaves a stack of 9 and writes 12.
  game.save({pay(game.progress, prices[type].unit, units), stack.written_as(owned_units(game, type))});
  game.sc_inventory();
}

void sc_booster_upgrade(Game& game, BoosterType type) {
  Upgrade& upgrade = game.progress.upgrades[type];
  upgrade.level += 1;
  game.audio.sc_sound(upgrade_sound(upgrade.level));
  // Braces evaluate left to right, and the level is already raised when the bonus is worked out.
  game.save({pay(game.progress, prices[type].upgrade), upgrade.level, sc_upgrade_value(upgrade, type)});
}

void grant_booster(Game& game, BoosterType type) {
  Saved& stack = game.progress.stack[type];
  if (stack < most_owned_units) stack = std::min<double>(stacked_units(game, type) + 1, most_owned_units);
  game.save({stack});
  game.sc_inventory();
}

void buy_cog_pack(Game& game, const CogPack& pack) {
  pay(game.progress, pack.price);
  game.progress.coins += pack.reward;
  // A running total of cogs gained, which pay() does not lower.
  game.progress.total_cogs += pack.reward;
}

}  // namespace tessaryn
