// Pilots blink. A ship's own loop is too short for that, so closed lids are laid over it now and then.
#pragma once

#include "engine/instance.h"
#include "shell/alien_kind.h"

namespace tessaryn {

// Draws the lids if this is one of the steps in which the pilot of an unharmed ship has them shut.
void draw_eyelids(Painter& painter, const Instance& ship, AlienKind kind, int step);

}  // namespace tessaryn
