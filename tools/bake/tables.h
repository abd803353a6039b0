// Writes the C++ that names every sprite and font.
#pragma once

#include "bake/sources.h"

namespace tessaryn::bake {

// sprites/<set>.h, fonts.h and pictures.cpp. Headers hold only names, so that redrawing a sprite
// recompiles one file.
void write_tables(const Sources& sources, const Path& folder);

}  // namespace tessaryn::bake
