// Something that lives through the loading room and has a say in where that leads.
#pragma once

#include "shell/game_object.h"

namespace tessaryn {

class Detour : public GameObject {
 public:
  // The loading room is done: the screen to enter on the way to `destination`.
  virtual Screen next_stop(Screen destination) = 0;
};

}  // namespace tessaryn
