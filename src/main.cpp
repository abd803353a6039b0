/*
 * Runs a game on the machine's ports and turns a std::exception into a complaint and exit status
 * 1.
 */
#include <exception>

#include "content/rooms.h"
#include "platform/complaints.h"
#include "platform/machine.h"
#include "platform/standard_streams.h"
#include "shell/game.h"

int main() {
  using namespace tessaryn;
  keep_standard_streams_open();
  try {
    // Declared first, so that it outlives the game.
    Machine machine(save_folder, save_file_name, save_section);
    Game game(machine.ports(), furnish);
    machine.run(game);
  } catch (const std::exception& failure) {
    complain(failure.what());
    return 1;
  }
}
