// The scenery behind a booster panel: a night sky with wheeling rays, and for the bonus offer the boosters
// that can be won, afloat on either side. It comes out of the dark as the panel rises, and goes with it.
#pragma once

#include "shell/game_object.h"

namespace tessaryn {

class o_prize_stage : public GameObject {
 public:
  enum class Prizes { hidden, shown };

  explicit o_prize_stage(Prizes on_show) : prizes(on_show) {}

 private:
  void on_create() override;
  void on_step() override { ++steps; }
  void draw(Painter& painter) const override;
  void draw_overlay(Painter& painter) const override;

  void draw_prize(Painter& painter, BoosterType type, int place) const;
  const Rect& shown_area() const { return world().view(0).area; }

  const Prizes prizes;
  int steps = 0;
};

}  // namespace tessaryn
