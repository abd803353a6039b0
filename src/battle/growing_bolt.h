// A bolt of lightning that does not fly: it stands on its foot and reaches out until it has struck. The
// Lightning Gun's bolts and the Medic's beam are such.
#pragma once

#include "assets/sprites/battle.h"
#include "battle/projectile.h"

namespace tessaryn {

class GrowingBolt : public o_projectiles {
 public:
  bool has_weight() const override { return false; }

 protected:
  GrowingBolt() : o_projectiles(&s_tesla_shot) {}

  void begin_growing() {
    scale = f(0.1);
    animation_speed = 0.5;
  }
  // One step of growth, or of the crackle once it has struck.
  void sc_bolt_scale() {
    if (stop) subimage += 0.5;
    else scale = {approach(scale.x, f(layout().wide() ? 1 : 0.8), f(0.1)), scale.y + f(0.2)};
  }
  void point_at(const Instance& other) { angle = direction_to(other.position) - 90; }

  bool stop = false;    // it has struck
  double subimage = 0;  // the crackle's frame
};

}  // namespace tessaryn
