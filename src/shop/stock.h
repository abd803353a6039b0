// The player's purse and boosters, and the deals that change them. Units in a start box still count as
// owned, in the shop and in the save file, until Play takes them into a battle.
#pragma once

#include "shell/game.h"
#include "shop/prices.h"

namespace tessaryn {

inline constexpr int most_owned_units = 99;

double balance(const Game& game, Currency currency);
bool can_afford(const Game& game, Price price, int units = 1);

double owned_units(const Game& game, BoosterType type);
bool has_room_for(const Game& game, BoosterType type, int units);
bool can_upgrade(const Game& game, BoosterType type);

// These two pay and save. Whether the deal is allowed is for the caller to know.
void sc_booster_buy(Game& game, BoosterType type, int units);
void sc_booster_upgrade(Game& game, BoosterType type);

// One unit for nothing, saved at once, unless the stack is full. Not for the pre-level screen, whose start
// boxes it does not count.
void grant_booster(Game& game, BoosterType type);

// In memory only.
void buy_cog_pack(Game& game, const CogPack& pack);

}  // namespace tessaryn
