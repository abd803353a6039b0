// A picture as wide as the wide room, kept as a left and a right half. The 4:3 room shows a cut of it,
// and the medium wide room shows all of it, stretched to fit.
#pragma once

#include "engine/painter.h"
#include "shell/layout.h"

namespace tessaryn {

// Each half has its origin at its top left corner.
struct Halves {
  const Sprite& left;
  const Sprite& right;
  double cut_43;  // what the 4:3 room loses on the left; the rest of the excess goes on the right
  double top = 0;
  Blend blend = Blend::normal;

  // Where a point of the picture is in the room.
  Vec2 place(const Layout& layout, Vec2 point) const;
  void draw(Painter& painter, const Layout& layout) const;
};

}  // namespace tessaryn
