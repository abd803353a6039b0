// A window onto the room. Later views draw over earlier ones without clearing.
#pragma once

#include "engine/geometry.h"

namespace tessaryn {

struct View {
  Rect area;  // in the room
  Rect port;  // on the screen, which has the room's size
  bool visible = false;
  bool takes_pointer = true;  // otherwise the pointer goes through it to the view beneath
  Vec2 offset{};              // a shake's jolt

  // A jolt moves the middle of the picture by `offset`. It does so by cropping the area on one side, so
  // that no undrawn edge shows on the other.
  constexpr Rect shown_area() const {
    Rect shown = area;
    (offset.x > 0 ? shown.left : shown.right) += 2 * offset.x;
    (offset.y > 0 ? shown.top : shown.bottom) += 2 * offset.y;
    return shown;
  }

  constexpr Vec2 to_room(Vec2 on_screen) const {
    const Rect shown = shown_area();
    return shown.corner() + (on_screen - port.corner()) * shown.size() / port.size();
  }

  constexpr Vec2 to_screen(Vec2 in_room) const {
    const Rect shown = shown_area();
    return port.corner() + (in_room - shown.corner()) * port.size() / shown.size();
  }
};

}  // namespace tessaryn
