#include "battle/panels/pause_panel.h"

#include "assets/fonts.h"
#include "battle/levelbar.h"
#include "battle/panels/panel_buttons.h"

namespace tessaryn {
namespace {

constexpr double switch_spacing = 250;
constexpr double switch_row = 133;
constexpr Colour level_colour{137, 254, 245};
constexpr Colour best_score_colour{255, 248, 1};
// Above the line: the level alone, or the level high up with the best score below it.
constexpr double level_alone_y = -130;
constexpr double level_over_best_y = -222;
constexpr double best_score_y = -125;

}  // namespace

void o_pause_panel::on_create() {
  BattlePanel::on_create();
  // Whoever comes back to a suspended game finds the panel standing.
  if (input().suspended()) position.y = f(layout().wide() ? 944 : 904);
  else rise(f(pace));

  attach<o_pause_sound>(f(-switch_spacing, switch_row));
  attach<o_pause_music>(f(0, switch_row));
  attach<o_pause_tips>(f(switch_spacing, switch_row));
  attach<o_restart>(lower_left());
  attach<o_resume>(lower_right(), *this);
}

void o_pause_panel::draw(Painter& painter) const {
  draw_plate(painter, f_level_ipad, "Game Paused", 0.9);
  draw_line(painter, {0, -40});

  const bool has_best = progress().hscore > 0;
  write(painter, f_level_ipad, "Level: " + number_text(first<o_levelbar>()->level),
        {0, has_best ? level_over_best_y : level_alone_y}, {.align = align::centre, .colour = level_colour});
  if (!has_best) return;
  write(painter, f_level_ipad, "Best Score: " + number_text(progress().hscore), {0, best_score_y},
        {.align = align::centre, .scale = 0.7, .colour = best_score_colour});
}

}  // namespace tessaryn
