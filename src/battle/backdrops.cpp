#include "battle/backdrops.h"

#include "assets/sprites/battlefield.h"
#include "battle/depths.h"

namespace tessaryn {
namespace {

constexpr double cut_from_left = 328;
constexpr double ground_top = 1357;
constexpr double scaled_ground_top = 954;

void draw_halves(Painter& painter, const Layout& layout, const Sprite& left, const Sprite& right, double top,
                 Blend blend) {
  const Vec2 room = layout.room_size();
  if (layout.wide()) {
    painter.sprite_stretched(left, {0, top, room.x / 2, room.y}, {.blend = blend});
    painter.sprite_stretched(right, {room.x / 2, top, room.x, room.y}, {.blend = blend});
  } else if (layout.full_resolution()) {
    painter.sprite(left, {-cut_from_left, top}, {.blend = blend});
    painter.sprite(right, {left.width() - cut_from_left, top}, {.blend = blend});
  }
}

}  // namespace

void o_bck_level::on_create() { depth = depths::sky; }

void o_bck_level::draw(Painter& painter) const {
  draw_halves(painter, layout(), s_sky_left, s_sky_right, 0, Blend::none);
}

void o_bck_ground_level::on_create() { depth = depths::ground; }

void o_bck_ground_level::draw(Painter& painter) const {
  const double top = layout().full_resolution() ? ground_top : scaled_ground_top;
  draw_halves(painter, layout(), s_ground_left, s_ground_right, top, Blend::normal);
}

}  // namespace tessaryn
