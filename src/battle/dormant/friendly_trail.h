// An engine flame as an object of its own, which follows a rocket or a capsule. Those draw their own flames.
#pragma once

#include "battle/dormant/trail.h"

namespace tessaryn {

class o_rocket_effect_friendly : public Trail {
 public:
  explicit o_rocket_effect_friendly(Flyer& flyer) : Trail(flyer) {}

 private:
  void burn(const Flyer& flyer) override;
  void draw(Painter& painter) const override;

  double alpha = 1;  // of the flash at ignition
};

}  // namespace tessaryn
