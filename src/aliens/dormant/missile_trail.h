// An engine flame as an object of its own, which follows an enemy missile. Missiles draw their own flames.
#pragma once

#include "battle/flyer.h"

namespace tessaryn {

class o_rocket_effect_hostile : public BattleObject {
 public:
  explicit o_rocket_effect_hostile(Flyer& missile);

 private:
  void on_create() override;
  void on_step() override;

  void keep_time();

  Handle<Flyer> followed;
};

}  // namespace tessaryn
