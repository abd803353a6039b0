// One launch of Tessaryn: the world, and everything that outlives a room. Making a new one starts a
// fresh game in the first room.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/world.h"
#include "shell/audio.h"
#include "shell/progress.h"
#include "shell/screen.h"

namespace tessaryn {

// Fills a screen's room, which has its name, its size and plain views already.
using RoomFurnisher = std::function<void(Room&, Screen, const Layout&)>;

// One of the six boxes whose boosters the player takes into the next battle.
struct StartBox {
  std::optional<BoosterType> type;
  int units = 0;
};

class Game : public World {
 public:
  Game(const Ports& outside, RoomFurnisher furnish);

  Layout layout;
  Progress progress;
  Audio audio{*this};

  Screen next_room = Screen::main_menu;  // where the loading room leads
  Screen soon = Screen::main_menu;       // where the coming-soon screen leads back to
  bool story = true;                     // the next Play tells the story first
  bool passed_logo = false;              // the main menu has been seen
  int played = 0;                        // game overs
  bool run_ended = false;                // the latest battle has been lost

  std::array<StartBox, 6> starting_data;
  std::vector<BoosterType> inventory;  // the types in stock, ascending

  Screen screen() const { return static_cast<Screen>(room().id); }
  Room room_of(Screen screen) const;
  void go_to(Screen screen) { World::go_to(room_of(screen)); }
  // Goes there through the loading room.
  void sc_load(Screen destination);

  // Writes these values through to the save file, together.
  void save(const std::vector<SavedValue>& values) const { ports.storage.write(save_section, values); }
  // After any change of the stock.
  void sc_inventory();

 private:
  RoomFurnisher furnish_;
};

}  // namespace tessaryn
