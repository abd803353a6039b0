// A contact sheet: sprites frame by frame under their names, for looking at. The first frame of each
// also shows its bounds (grey), box (green), shape (pink) and origin (yellow).
#pragma once

#include <span>

#include "bake/sprite_source.h"

namespace tessaryn::bake {

struct SheetOptions {
  std::vector<int> frames;  // all, if empty
  double zoom = 1;          // large sprites get less, to fit
  bool guides = true;
};

Picture draw_sheet(std::span<const SpriteSource> sprites, const SheetOptions& options);

}  // namespace tessaryn::bake
