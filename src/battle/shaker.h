// Shakes the battle's view for as long as was last asked.
#pragma once

#include "battle/battle_object.h"

namespace tessaryn {

class o_shaker : public BattleObject {
 public:
  double shake = 0;

  void request(double amplitude, int steps) {
    shake = amplitude;
    shake_end.set(steps);
  }

 private:
  void on_step() override {
    if (shake > 0 && !paused()) sc_shake(shake);
  }
  void park() override { settle_view(); }
  void stop() {
    shake = 0;
    settle_view();
  }

  PausedAlarm shake_end{this, [this] { stop(); }};
};

}  // namespace tessaryn
