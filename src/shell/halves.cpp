#include "shell/halves.h"

namespace tessaryn {

void Halves::draw(Painter& painter, const Layout& layout) const {
  if (layout.screen_shape == ScreenShape::shape_43_m) return;

  const Vec2 stretch =
      layout.wide() ? layout.room_size() / Layout{ScreenShape::shape_169}.room_size() : Vec2{1, 1};
  const Vec2 corner{layout.wide() ? 0 : -cut_43, top * stretch.y};
  const Look look{.scale = {stretch.x, stretch.y}, .blend = blend};
  painter.sprite(left, corner, look);
  painter.sprite(right, corner + Vec2{left.width() * stretch.x, 0}, look);
}

}  // namespace tessaryn
