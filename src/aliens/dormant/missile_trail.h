// An engine flame as an object of its own, which follows an enemy missile. Missiles draw their own flames.
#pragma once

#include "battle/dormant/trail.h"

namespace tessaryn {

class o_rocket_effect_hostile : public Trail {
 public:
  explicit o_rocket_effect_hostile(Flyer& missile) : Trail(missile) {}

 private:
  void on_create() override;
  void burn(const Flyer& flyer) override;

  void keep_time();
};

}  // namespace tessaryn
