#include "shell/layout.h"

namespace tessaryn {
namespace {

constexpr double full_wide_width = 2730;

bool is_wide(Vec2 display) {
  const double ratio = display.x / display.y;
  // Wide screens held upright stay wide, and 3:2 is nearer to 4:3 than its number suggests.
  for (double upright : {9.0 / 16, 640.0 / 1136, 10.0 / 16}) {
    if (ratio == upright) return true;
  }
  return ratio != 1.5 && ratio >= 1.4;
}

}  // namespace

Layout Layout::for_display(Vec2 display_size) {
  if (!is_wide(display_size)) return {ScreenShape::shape_43};
  return {display_size.x >= full_wide_width ? ScreenShape::shape_169 : ScreenShape::shape_169_m};
}

}  // namespace tessaryn
