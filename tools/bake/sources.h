// All of the game's art, read from assets/ in the working directory.
#pragma once

#include <map>

#include "bake/font_source.h"
#include "bake/sprite_source.h"

namespace tessaryn::bake {

inline const Path kit_folder = "assets/kit";

struct Sources {
  Sources();

  std::map<std::string, std::vector<SpriteSource>> sets;
  std::vector<FontSource> fonts;
};

}  // namespace tessaryn::bake
