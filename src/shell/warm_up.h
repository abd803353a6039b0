// The textures of a screen, cut into batches of about equal size, so that loading them can be spread
// over several steps.
#pragma once

#include "shell/game.h"

namespace tessaryn {

// The main menu's warm-up has seven batches, of which the logo room runs the first three.
inline constexpr int main_menu_batches = 7;
inline constexpr int logo_room_batches = 3;

void warm_up(const Game& game, Screen destination, int batch, int batches);

}  // namespace tessaryn
