/*
 * Shows a banner above the room's centre, then fades and removes it. The combo is copied when the
 * banner is created, so its text, points and colour stay with that run even if the level's count
 * moves on. Unpaused steps advance blink, throb and fade, and drawing only reads them.
 */
#include "battle/dormant/combo_text.h"

#include "assets/fonts.h"
#include "battle/level.h"

namespace tessaryn {
namespace {

constexpr int stay_steps = 150;
constexpr double fade_rate = 0.05;
constexpr int blink_interval = 7;
constexpr int points_per_kill = 100;

constexpr int first_band = 10;
constexpr int band_width = 5;
constexpr std::array<Colour, 9> band_colours{{
    {137, 254, 245},
    {120, 255, 160},
    {190, 255, 90},
    {255, 240, 80},
    {255, 190, 60},
    {255, 130, 50},
    {255, 70, 60},
    {255, 70, 170},
    {200, 110, 255},
}};

}  // namespace

void sc_combo_text(const BattleObject& caller, std::string text) {
  caller.create<o_combo_text>(caller.room_centre() + caller.f(0, -100), std::move(text),
                              caller.level().combo);
}

void o_combo_text::on_create() {
  depth = depths::banner;
  scale = f(1);
}

void o_combo_text::on_step() {
  if (paused()) return;
  ++step_count;
  throb.step();
  scale = f(throb.value());
  // Steps 1 to 6 are coloured, 7 to 13 white, 14 to 20 coloured again.
  tint = step_count / blink_interval % 2 == 0 ? sc_combo_text_color() : colours::white;
  // Fading starts at step 151 and takes about 20 steps.
  if (step_count > stay_steps) opacity -= fade_rate;
  if (at_most(opacity, 0)) destroy();
}

Colour o_combo_text::sc_combo_text_color() const {
  // A combo of 23 gives 13 / 5 = 2, the third colour. From 50 up it stays at the last, and below
  // 10 at the first.
  return band_colours[std::clamp<int>((combo - first_band) / band_width, 0, band_colours.size() - 1)];
}

void o_combo_text::draw(Painter& painter) const {
  const std::string lines = text + "#" + number_text(combo) + " enemies destroyed#+" +
                            number_text(points_per_kill * combo) + " points";
  painter.text(f_level_ipad, lines, position,
               {.align = align::centre, .scale = scale, .colour = tint, .alpha = opacity});
}

}  // namespace tessaryn
