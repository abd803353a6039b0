// Two pieces of an earlier shield's picture.
#pragma once

#include "battle/battle_object.h"

namespace tessaryn {

// A bubble that breathes.
class o_shield_scale : public BattleObject {
 public:
  o_shield_scale();

 private:
  void on_create() override;
  void on_step() override;

  void turn();

  bool growing = true;
  Alarm pulse_turn{this, [this] { turn(); }};
};

// A band of light that slides down the bubble, widest in its middle, again and again.
class o_shield_effect : public BattleObject {
 public:
  o_shield_effect();

 private:
  void on_create() override;
  void on_step() override;

  double start_y = 0;
};

}  // namespace tessaryn
