// The display's screen-shape class, decided once at start. It picks the variant of every room and the
// factor that scales every position, size and speed written for the full-resolution layout.
#pragma once

#include "engine/geometry.h"

namespace tessaryn {

// No display is ever sorted into the last.
enum class ScreenShape { shape_43, shape_169, shape_169_m, shape_43_m };
inline constexpr int total_screen_shapes = static_cast<int>(ScreenShape::shape_43_m) + 1;

struct Layout {
  ScreenShape screen_shape = ScreenShape::shape_43;

  static Layout for_display(Vec2 display_size);

  constexpr bool wide() const {
    return screen_shape == ScreenShape::shape_169 || screen_shape == ScreenShape::shape_169_m;
  }
  constexpr bool full_resolution() const {
    return screen_shape == ScreenShape::shape_43 || screen_shape == ScreenShape::shape_169;
  }
  constexpr double factor() const { return full_resolution() ? 1 : 0.7; }

  constexpr double f(double length) const { return length * factor(); }
  constexpr Vec2 f(Vec2 offset) const { return offset * factor(); }
  constexpr Vec2 f(double x, double y) const { return f(Vec2{x, y}); }

  constexpr Vec2 room_size() const {
    if (full_resolution()) return {wide() ? 2730.0 : 2048.0, 1536};
    return wide() ? Vec2{1920, 1080} : Vec2{1434, 1075};
  }
  constexpr Vec2 surface_size(Vec2 display_size) const {
    return screen_shape == ScreenShape::shape_169 ? room_size() : display_size;
  }
};

}  // namespace tessaryn
