// The banner that names a booster as it takes effect. There is one at a time.
#pragma once

#include "battle/banner.h"

namespace tessaryn {

class o_booster_text : public Banner {
 public:
  explicit o_booster_text(BoosterType named);

  const BoosterType booster_type;

 private:
  void on_create() override;
};

// Shows the banner, records the type's first use, and gives a timed effect its badge. `holder` is the base or
// robot that a shield or a turret went to; for the other types anything in the battle will do.
void sc_booster_text(const BattleObject& holder, BoosterType type);

}  // namespace tessaryn
