// What the platform has to tell the player goes to stderr, one line at a time, and only where stderr takes
// it at once: a complaint never holds up or ends the game.
#pragma once

#include <string_view>

namespace tessaryn {

void complain(std::string_view message);
// For what the game cannot run without: complains and ends the program with a failing status.
[[noreturn]] void give_up(std::string_view message);

}  // namespace tessaryn
