// Bakes every sprite and font into its atlas. The cache names each result by a hash of all that went
// into it, so nothing is drawn twice, and several builds can share it at once.
#pragma once

#include "bake/sources.h"

namespace tessaryn::bake {

void write_atlases(Sources& sources, const Path& folder, const Path& cache);

}  // namespace tessaryn::bake
