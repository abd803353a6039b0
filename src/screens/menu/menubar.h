// The bar that carries the title in from the right. The buttons slide along with it and stop when it
// does. It also starts the Earth's weather and makes the sky sparkle.
#pragma once

#include "shell/game_object.h"

namespace tessaryn {

// Each marker yields one sparkle at a time, somewhere where its box meets nothing.
class o_star : public GameObject {
 public:
  o_star();
};

class o_menubar : public GameObject {
 public:
  static constexpr double slide_speed = 25;
  // How much of the bar stays beyond the room's right edge.
  static constexpr double overhang = 100;

  o_menubar();

 private:
  void on_create() override;
  void on_step() override;
  void draw(Painter& painter) const override;

  void arrive();
  bool sky_sparkles() const;
  std::optional<Vec2> free_point(o_star& star) const;
  void sc_star_sparkle(Vec2 at, bool big) const;

  int step_count = 0;
};

}  // namespace tessaryn
