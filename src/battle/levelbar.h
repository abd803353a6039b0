// The bar that slides in at the top of the battle. It keeps the wave number and the score, and shows them
// with the cogs, the plasma, the progress toward the wave's quota and the score multiplier.
#pragma once

#include "battle/battle_object.h"
#include "ui/pulse.h"

namespace tessaryn {

class o_levelbar : public BattleObject {
 public:
  o_levelbar();

  int level = 1;  // the wave number
  double score = 0;
  // The balances at the start, and what has been collected since.
  double coin_count = 0;
  double plasma_count = 0;

  bool moving() const { return speed != 0; }
  bool landed() const { return !moving() && position.y > 0; }

  Vec2 cog_counter() const;
  // A cog or a unit of plasma has arrived.
  void collect_cog();
  void collect_plasma();

 private:
  void on_create() override;
  void on_step() override;
  void draw(Painter& painter) const override;

  void sc_score_increase();
  void draw_progress(Painter& painter) const;
  void draw_counters(Painter& painter) const;
  void draw_multiplier(Painter& painter) const;

  double score_count = 0;  // runs after the score, and places the multiplier's badge
  double cog_scale = 0;
  Pulse plasma_glow{1, 0, 0.02};
  int steps_at_rest = 0;
};

}  // namespace tessaryn
