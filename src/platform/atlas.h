// The file in which tools/bake hands over a sprite or a font: its frames or glyphs, packed into pages
// of premultiplied ARGB texels, at several sizes. It is read on the machine that wrote it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace tessaryn {

// One frame or glyph, trimmed to its ink.
struct AtlasCell {
  Rect place;   // in the measures of the sprite's bounds, or from the corner of the glyph's cell
  Rect texels;  // on its page
  // From the top left corner round the clock: how many texels along both edges can be cut off, being clear.
  std::array<int, 4> clear_corners{};
  int page = 0;
  int opaque = false;  // it has no transparent texel; as wide as `page`, so that the file has no gaps

  bool empty() const { return texels.width() <= 0; }
};

struct AtlasPage {
  static constexpr int longest_side = 4096;

  int width = 0;
  int height = 0;
  std::string compressed;

  static AtlasPage of(int width, int height, std::span<const std::uint32_t> texels);
  std::vector<std::uint32_t> texels() const;
};

// Every cell at one size.
struct AtlasLevel {
  double scale = 1;  // the size of drawing that it is made for
  std::vector<AtlasCell> cells;
  std::vector<AtlasPage> pages;
};

// From the largest level to the smallest.
using Atlas = std::vector<AtlasLevel>;

std::string encode_atlas(const Atlas& atlas);
// Throws std::runtime_error if the bytes are not a whole atlas.
Atlas decode_atlas(std::string_view bytes);

}  // namespace tessaryn
