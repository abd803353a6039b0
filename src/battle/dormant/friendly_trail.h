// An engine flame as an object of its own, which follows a rocket or a capsule. Those draw their own flames.
#pragma once

#include "battle/flyer.h"

namespace tessaryn {

class o_rocket_effect_friendly : public BattleObject {
 public:
  explicit o_rocket_effect_friendly(Flyer& flyer);

 private:
  void on_step() override;
  void draw(Painter& painter) const override;

  Handle<Flyer> followed;
  double alpha = 1;  // of the flash at ignition
};

}  // namespace tessaryn
