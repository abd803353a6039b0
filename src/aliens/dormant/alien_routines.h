// Things that can be done to a ship, and that no battle does.
#pragma once

#include "aliens/mothership.h"

namespace tessaryn {

// Gives it a size by lot.
void sc_enemy_scale(Instance& ship, double low, double high);

// Lets both pods drift out at once, without a sound.
void sc_mothership_abandon(o_alien_mothership& ship);

}  // namespace tessaryn
