/*
 * Paints the backdrop in layers, with the skyline over the rays and the prizes over both. The step
 * counter drives all the motion, so drawing changes no state. The overlay then darkens the room
 * according to the panel's height, which requires a BoosterPanel to exist whenever it is drawn.
 */
#include "ads/prize_stage.h"

#include "ads/booster_panel.h"
#include "ads/offer_prizes.h"
#include "assets/sprites/booster_icons.h"
#include "assets/sprites/offer.h"
#include "assets/sprites/panels.h"

namespace tessaryn {
namespace {

constexpr double stage_depth = 100;
// A full turn takes 360 / 0.08 = 4500 steps.
constexpr double ray_turn = 0.08;  // degrees a step
constexpr double ray_scale = 2.1;

constexpr int prizes_a_side = 4;
constexpr double prize_spacing = 215;
constexpr double prize_zigzag = 0.13;  // of the room beside the panel
constexpr double pod_scale = 0.68;
constexpr double icon_scale = 0.5;
constexpr double bob_height = 10;
constexpr double bob_tilt = 4;
constexpr double bob_pace = 2.2;  // degrees a step
constexpr double bob_lag = 100;   // degrees from one prize to the next

}  // namespace

void o_prize_stage::on_create() { depth = stage_depth; }

void o_prize_stage::draw(Painter& painter) const {
  const Vec2 centre = shown_area().centre();
  painter.sprite(s_offer_sky, centre, {.scale = f(1)});
  painter.sprite(s_offer_rays, centre,
                 {.scale = f(ray_scale), .angle = steps * ray_turn, .blend = Blend::add});
  painter.sprite(s_offer_skyline, {centre.x, shown_area().bottom}, {.scale = f(1)});
  if (prizes == Prizes::hidden) return;

  int place = 0;
  for (BoosterType type : common_prizes) draw_prize(painter, type, place++);
  draw_prize(painter, rare_prize, place);
}

// Down the left side, then down the right.
void o_prize_stage::draw_prize(Painter& painter, BoosterType type, int place) const {
  const int row = place % prizes_a_side;
  const double side = place < prizes_a_side ? -1 : 1;
  const double panel_edge = f(s_pause_panel.width()) / 2;
  const double beside = shown_area().width() / 2 - panel_edge;
  // Prizes sit near the middle of the strip beside the panel, staggered by row. With the panel's
  // edge at 300 and 200 beside it, even rows stand 374 out and odd rows 426.
  const double outward = panel_edge + beside * (0.5 + (row % 2 == 0 ? -prize_zigzag : prize_zigzag));

  const double phase = steps * bob_pace + place * bob_lag;
  // Dividing by 2.0 keeps the half, which centres the four rows at -322.5, -107.5, 107.5 and 322.5
  // before the bob is added.
  const double down = (row - (prizes_a_side - 1) / 2.0) * prize_spacing + bob_height * sin_degrees(phase);
  const Vec2 at = shown_area().centre() + Vec2{side * outward, f(down)};
  // The cosine makes the tilt greatest as a prize passes its middle height, and zero at the top
  // and bottom of the bob.
  const double tilt = bob_tilt * cos_degrees(phase);

  painter.sprite(s_offer_halo, at, {.scale = f(1), .angle = -phase / 4, .blend = Blend::add});
  painter.sprite(s_booster, at, {.scale = f(pod_scale), .angle = tilt});
  painter.sprite(s_boosters_ipad, at, {.frame = icon_frame(type), .scale = f(icon_scale), .angle = tilt});
}

void o_prize_stage::draw_overlay(Painter& painter) const {
  painter.rectangle(Rect::at({}, room_size()), colours::black, 1 - first<BoosterPanel>()->prominence());
}

}  // namespace tessaryn
