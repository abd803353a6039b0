/*
 * Draws both halves under one stretch, with the 4:3 cut taken off before scaling.
 */
#include "shell/halves.h"

namespace tessaryn {
namespace {

Vec2 stretch_in(const Layout& layout) {
  // For the medium wide room this is 1920 / 2730, about 0.703; the plain factor of 0.7 would cover
  // only 1911 of the 1920 pixels.
  return layout.wide() ? layout.room_size() / Layout{ScreenShape::shape_169}.room_size() : layout.f(1, 1);
}

}  // namespace

Vec2 Halves::place(const Layout& layout, Vec2 point) const {
  return (point + Vec2{layout.wide() ? 0 : -cut_43, top}) * stretch_in(layout);
}

void Halves::draw(Painter& painter, const Layout& layout) const {
  if (layout.screen_shape == ScreenShape::shape_43_m) return;

  const Vec2 stretch = stretch_in(layout);
  const Look look{.scale = {stretch.x, stretch.y}, .blend = blend};
  painter.sprite(left, place(layout, {}), look);
  painter.sprite(right, place(layout, {left.width(), 0}), look);
}

}  // namespace tessaryn
