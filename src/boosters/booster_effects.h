// What each booster type does when it is used.
#pragma once

#include "battle/battle_object.h"

namespace tessaryn {

// Starts the effect and shows its banner. A type that needs a base takes the one nearest to `point`; whether
// that base may have it is the caller's question.
void apply_booster(const BattleObject& user, BoosterType type, Vec2 point);

// What the player's upgrades add to the type's effect.
double upgrade_bonus(const GameObject& asker, BoosterType type);
// The type's strength with the upgrades, in its own measure: seconds, health, rounds, blasts.
double strength(const GameObject& asker, BoosterType type);
// How long a timed type lasts, in steps.
int effect_steps(const GameObject& asker, BoosterType type);

}  // namespace tessaryn
