// The family of what floats in the sky for the player to take: boosters, capsules and bonus packs. All
// that they share is their fate in a black hole.
#pragma once

#include "battle/flyer.h"

namespace tessaryn {

class o_powerup_parent : public Flyer {
 public:
  using Flyer::Flyer;

  // A black hole has reached it, has captured it, or has closed and left it behind.
  virtual void on_pulled(Vec2 /*hole*/) {}
  virtual void on_captured() {}
  virtual void on_let_go() {}

 protected:
  virtual void sc_powerup_init() = 0;
  // In every step, paused or not.
  virtual void sc_powerup_behavior() = 0;

  // Neither paused nor captured.
  bool at_large() const { return !paused() && !sucked; }
  // Whether a finger taps it in this step, or its surroundings up to `margin`.
  bool tapped(double margin) const;
  // A sparkle somewhere within `spread` of it.
  void glitter(Vec2 spread) const;

  int step_count = 0;

 private:
  void on_create() override;
  void on_step() override;
};

// Prizes fly in front of the top bar, but are dimmed by a pause with everything else.
double prize_depth(const BattleObject& prize);

}  // namespace tessaryn
