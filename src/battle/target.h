// The marker that a shot leaves where the player tapped.
#pragma once

#include "assets/sprites/battle.h"
#include "battle/battle_object.h"

namespace tessaryn {

class o_target : public BattleObject {
 public:
  o_target() : BattleObject(&s_target) { depth = depths::tap_marker; }

 private:
  static constexpr int fade_steps = 45;

  void on_step() override {
    if (!paused()) opacity -= 1.0 / fade_steps;
    if (at_most(opacity, 0)) destroy();
  }
};

}  // namespace tessaryn
