// What the rules know of a picture, a font or a sound. The tables of these are written by tools/bake;
// the pixels and samples stay with the platform, which finds them by name.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/geometry.h"

namespace tessaryn {

// All measures are pixels of the full-resolution layout, relative to the sprite's origin.
struct Sprite {
  std::string_view name;
  Rect bounds;  // the whole picture
  int frames = 1;
  Rect box;                        // what collides: no flames, no glow
  std::span<const Polygon> shape;  // the exact outline, where the box is too coarse; else empty

  constexpr double width() const { return bounds.width(); }
  constexpr double height() const { return bounds.height(); }
  constexpr Vec2 size() const { return bounds.size(); }
  // Measured from the picture's top left corner.
  constexpr Vec2 origin() const { return -bounds.corner(); }
};

// The sprites of one folder of assets/sprites.
using SpriteSet = std::span<const Sprite* const>;

// A bitmap font of the printable ASCII characters, measured at scale 1.
struct Font {
  static constexpr char first_character = ' ';
  static constexpr char last_character = '~';

  std::string_view name;
  double line_height = 0;
  std::array<double, last_character - first_character + 1> advances{};
};

// An effect or a piece of music.
struct Sound {
  std::string_view name;
};

}  // namespace tessaryn
