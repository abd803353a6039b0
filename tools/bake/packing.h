// Lays the frames of a sprite, or the glyphs of a font, side by side on as few texels as it can.
#pragma once

#include <span>

#include "bake/picture.h"
#include "platform/atlas.h"

namespace tessaryn::bake {

// Around every cell its edge texels are repeated, so that filtering never reaches a neighbour and
// pictures that abut show no seam.
inline constexpr int cell_padding = 1;
inline constexpr int longest_cell_side = AtlasPage::longest_side - 2 * cell_padding;

// Each picture shows `bounds` and becomes one cell. Equal pictures share their texels.
AtlasLevel pack(std::span<const Picture> pictures, const Rect& bounds, double scale);

}  // namespace tessaryn::bake
