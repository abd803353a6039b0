#include <exception>
#include <iostream>

#include "content/rooms.h"
#include "platform/machine.h"
#include "shell/game.h"

int main() {
  using namespace tessaryn;
  try {
    Machine machine(save_folder, save_file_name, save_section);
    Game game(machine.ports(), furnish);
    machine.run(game);
  } catch (const std::exception& failure) {
    std::cerr << "tessaryn: " << failure.what() << '\n';
    return 1;
  }
}
