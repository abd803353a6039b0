/*
 * Finds a free place for the words, shrinks them to normal size while they stay, then grows and
 * fades them until the banner destroys itself.
 */
#include "battle/banner.h"

#include "assets/sprites/battle.h"

namespace tessaryn {
namespace {

constexpr double raised_y = 280;
constexpr double opening_scale = 1.1;
constexpr double zoom_rate = 0.025;
constexpr double fade_rate = 0.1;

}  // namespace

void Banner::on_create() {
  // The exact comparison works because a banner in the middle was given this very value below.
  const bool middle_taken = first<Banner>(
      [&](const Banner& other) { return &other != this && other.position.y == room_centre().y; });
  position = {room_centre().x, middle_taken ? f(raised_y) : room_centre().y};
  depth = depths::banner;
  scale = f(opening_scale);
  stay_end.set(stay);
}

void Banner::on_step() {
  text_effect_image += 0.5;
  if (paused()) return;
  if (!fade_out) {
    scale = approach(scale.x, f(1), f(zoom_rate));
    return;
  }
  scale += f(zoom_rate);
  // Ten steps take full opacity to 0, while the scale grows by about 0.25.
  opacity -= fade_rate;
  if (at_most(opacity, 0)) destroy();
}

void Banner::draw(Painter& painter) const {
  painter.sprite(s_text_effect, position, {.frame = text_effect_image, .scale = f(1)});
  draw_self(painter);
}

}  // namespace tessaryn
