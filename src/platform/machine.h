// The real machine behind the engine's ports: a full-screen window, sound, the save file, and the loop
// that drives a program on them. Without a display or the baked files it says so in one line on stderr
// and ends the process with a failing status.
#pragma once

#include <memory>
#include <string_view>

#include "engine/ports/ports.h"
#include "engine/ports/program.h"

namespace tessaryn {

class Machine {
 public:
  // The save holds the game's values in a section of its own. Throws SaveInUse while another game plays
  // on the same save.
  Machine(std::string_view app_folder, std::string_view save_file_name, std::string_view save_section);
  ~Machine();

  Ports ports();
  // Until the game has ended. Closing the window, SIGTERM, SIGINT and SIGHUP ask it to.
  void run(Program& game);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace tessaryn
