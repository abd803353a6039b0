// What is seen where a booster has been used.
#pragma once

#include "battle/battle_object.h"

namespace tessaryn {

// The booster, large and aglow, shrinking away.
class o_booster_use : public BattleObject {
 public:
  explicit o_booster_use(BoosterType used) : booster_type(used) {}

 private:
  void on_create() override;
  void on_step() override;
  void draw(Painter& painter) const override;

  BoosterType booster_type;
  double alpha = 1;  // of the glow
};

class o_booster_sparkle : public BattleObject {
 public:
  o_booster_sparkle();

 private:
  void on_create() override;
  void on_animation_end() override { destroy(); }
};

}  // namespace tessaryn
