/*
 * Every function passes batch 0 of 1 to `warm_up`, so one call covers the screen; the menu's then
 * paints the logo, centred on white.
 */
#include "shell/dormant/load_at_once.h"

#include "assets/sprites/logo.h"
#include "shell/warm_up.h"

namespace tessaryn {

void sc_load_menu(const Game& game, Painter& painter) {
  warm_up(game, Screen::main_menu, 0, 1);
  painter.rectangle(Rect::at({}, game.room().size), colours::white);
  painter.sprite(s_logo, game.room().size / 2, {.scale = game.layout.factor()});
}

void sc_load_shop(const Game& game) { warm_up(game, Screen::prelevel, 0, 1); }

void sc_load_level(const Game& game) { warm_up(game, Screen::level, 0, 1); }

}  // namespace tessaryn
