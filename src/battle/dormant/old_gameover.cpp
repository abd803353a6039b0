/*
 * Settles the result of a battle and provides the buttons and score sheet shown after it. Both
 * buttons share one press handler, which each completes with its own way out and its own test for
 * the other's transition. The sheet reads its values afresh whenever it is drawn.
 */
#include "battle/dormant/old_gameover.h"

#include "assets/fonts.h"
#include "assets/sprites/panels.h"
#include "battle/level.h"
#include "battle/levelbar.h"
#include "battle/panels/gameover_panel.h"
#include "battle/panels/panel_buttons.h"
#include "shell/transitions.h"

namespace tessaryn {
namespace {

constexpr Colour cream{254, 248, 196};
constexpr Colour title_colour{223, 13, 38};
constexpr double row_height = 70;
constexpr double column_gap = 20;
constexpr double sheet_scale = 0.7;

}  // namespace

bool sc_game_over(Game& game) {
  const double score = game.first<o_levelbar>()->score;
  // A score equal to the old best is not a new one.
  const bool high_score = score > game.progress.hscore;
  // Coins are saved in any case, the best score only when it has changed.
  std::vector<SavedValue> changes{game.progress.coins};
  if (high_score) {
    game.progress.hscore = score;
    changes.push_back(game.progress.hscore);
  }
  game.save(changes);
  return high_score;
}

o_gameover::o_gameover() : OpenSky(&s_button) {
  depth = depths::panel - 1;
  animation_speed = 0;
}

void o_gameover::on_press() {
  // A press is ignored while the button still moves, after its first accepted press, or once the
  // other button's transition exists.
  if (speed != 0 || clicked || overruled()) return;
  leave();
  clicked = true;
  sc_sound(sd_button_click);
}

bool o_gameover_button::overruled() const { return exists<o_transition_home>(); }

void o_gameover_button::leave() { sc_retry(*this); }

void o_gameover_button::draw(Painter& painter) const {
  draw_self(painter);
  painter.text(f_level_ipad, "Retry", position, {.align = align::centre, .scale = scale, .colour = cream});
  // The title is drawn along with this button but placed on the panel, so it shows only while the
  // panel exists.
  if (const auto* panel = first<o_gameover_panel>()) {
    painter.text(f_level_ipad, "Game Over", panel->position,
                 {.align = align::centre, .scale = scale, .colour = title_colour});
  }
}

bool o_gameover_home::overruled() const { return exists<o_transition_retry>(); }

void o_gameover_home::leave() {
  sc_home(*this);
  frame = 1;
}

void o_gameover_home::draw(Painter& painter) const {
  draw_self(painter);
  painter.sprite(s_pause_home, position, {.scale = scale});
}

void o_gameover_score::draw(Painter& painter) const {
  const std::pair<std::string_view, std::string> rows[]{
      {"Score", number_text(levelbar().score)},
      {"Coins", number_text(progress().coins)},
      {"Time", number_text(level().minutes) + "' : " + number_text(level().seconds) + "''"},
      {"Level", number_text(wave())},
      {"Highscore", number_text(progress().hscore)},
  };
  Vec2 place = position;
  for (const auto& [label, value] : rows) {
    // Labels end 20 to the left of `place` and values begin at it, so the two columns line up
    // whatever their lengths. With rows 70 apart, the fifth lies 280 below the first.
    painter.text(f_level_ipad, label, place - f(column_gap, 0),
                 {.align = align::right, .scale = f(sheet_scale)});
    painter.text(f_level_ipad, value, place,
                 {.align = align::left, .scale = f(sheet_scale), .colour = cream});
    place.y += f(row_height);
  }
}

}  // namespace tessaryn
