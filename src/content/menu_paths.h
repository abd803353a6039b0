// The flight paths of the main menu: the aliens' out of the vortex, and the missiles' up from the Earth.
#pragma once

#include "screens/menu/flight.h"

namespace tessaryn {

struct MenuPaths {
  PathSet aliens;
  PathSet missiles;
};

// They last as long as the program.
const MenuPaths& menu_paths(const Layout& layout);

}  // namespace tessaryn
