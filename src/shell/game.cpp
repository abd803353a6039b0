/*
 * Makes each room for the layout of the moment, and keeps the list of boosters in stock.
 */
#include "shell/game.h"

namespace tessaryn {

Game::Game(const Ports& outside, RoomFurnisher furnish) : World(outside), furnish_(std::move(furnish)) {
  enter(room_of(Screen::init));
}

Room Game::room_of(Screen screen) const {
  Room room(static_cast<int>(screen), room_name(screen, layout.screen_shape), layout.room_size());
  furnish_(room, screen, layout);
  return room;
}

void Game::sc_load(Screen destination) {
  // Set before the move, because the loading object reads it on creation.
  next_room = destination;
  go_to(Screen::loading);
}

void Game::sc_inventory() {
  // Built anew, so a type that has run out disappears, as does a negative count.
  inventory.clear();
  for (BoosterType type : booster_types) {
    if (progress.stack[type] > 0) inventory.push_back(type);
  }
}

}  // namespace tessaryn
