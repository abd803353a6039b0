// An earlier battle controller, which ended shakes itself and let kills trickle into the count.
#pragma once

#include "battle/level.h"

namespace tessaryn {

class OldLevel : public o_level {
 public:
  bool xp = false;     // the count is moving up
  double xp_left = 0;  // kills still to be counted
  Alarm shake_end{this, [this] { settle_view(); }};

 private:
  void on_step() override;
  void count_up();

  int xp_count = 0;      // steps of the count-up
  double part_kill = 0;  // counted, but not yet a whole one
};

}  // namespace tessaryn
