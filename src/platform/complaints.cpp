#include "platform/complaints.h"

#include <cerrno>
#include <cstdlib>
#include <iostream>

namespace tessaryn {

void complain(std::string_view message) {
  std::cerr << program_invocation_short_name << ": " << message << '\n';
}

void give_up(std::string_view message) {
  complain(message);
  // The threads of the sound and video drivers are still running, so no static may be destroyed.
  std::_Exit(EXIT_FAILURE);
}

}  // namespace tessaryn
