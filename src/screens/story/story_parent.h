// A story is a comic page of five panels that play in turn. Its controller keeps the turn, dims the page
// behind the panel in play, and lets a press skip to the next screen.
#pragma once

#include "shell/game_object.h"

namespace tessaryn {

inline constexpr int panels_per_story = 5;

namespace story_depths {
inline constexpr double page = 10;
inline constexpr double settled_panel = 0;
inline constexpr double veil = -10;
inline constexpr double playing_panel = -20;
}  // namespace story_depths

class o_story_parent : public GameObject {
 public:
  int turn = 1;  // the panel in play; one past the last when the page is complete

  // Panel n has settled.
  void sc_turn_increase(int n);

 private:
  void on_create() override;
  void on_press_anywhere() override;
  void on_step() override;
  void draw(Painter& painter) const override;
};

// Leaves the complete page up for a moment, then moves on.
class o_story_skip : public GameObject {
  void on_create() override;
  void move_on();

  Alarm page_seen{this, [this] { move_on(); }};
};

}  // namespace tessaryn
