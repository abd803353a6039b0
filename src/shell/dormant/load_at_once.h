// Warms a whole screen's textures in one call, where the loading room spreads that over many steps.
#pragma once

#include "shell/game.h"

namespace tessaryn {

// Shows the logo meanwhile.
void sc_load_menu(const Game& game, Painter& painter);
void sc_load_shop(const Game& game);
void sc_load_level(const Game& game);

}  // namespace tessaryn
