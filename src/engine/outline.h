// The ground that something covers in the room, for exact overlap tests: a sprite's shape (or its box,
// where it has none) scaled, turned and put in place, or a plain line or rectangle.
#pragma once

#include <vector>

#include "engine/assets.h"

namespace tessaryn {

class Outline {
 public:
  Outline(const Sprite& sprite, const Transform& transform);
  explicit Outline(const Rect& rect);
  Outline(Vec2 from, Vec2 to);

  bool contains(Vec2 point) const;
  bool overlaps(const Outline& other) const;

 private:
  bool holds_a_piece_of(const Outline& other) const;

  std::vector<std::vector<Vec2>> polygons_;
};

}  // namespace tessaryn
