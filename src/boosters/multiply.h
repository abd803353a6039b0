// The sign that throbs where a capsule held a score multiplier. Its coming raises the multiplier for the next
// ten seconds.
#pragma once

#include "battle/battle_object.h"
#include "ui/pulse.h"

namespace tessaryn {

class o_multiply : public BattleObject {
 public:
  o_multiply();

 private:
  void on_create() override;
  void on_step() override;

  void raise_multiplier() const;

  Pulse size = Pulse(0.4, 1.6, 0.1).starting_at(0.5);
  int step_count = 0;
  bool fade_out = false;
  Alarm fade_start{this, [this] { fade_out = true; }};
};

}  // namespace tessaryn
