// Leave for the Lightning Gun or the Plasma Cannon to drop at random, given at the start of a battle. It is
// withdrawn if the player has brought a booster of that type along.
#pragma once

#include "battle/lightning.h"
#include "battle/plasma_cannon.h"
#include "boosters/drop_bans.h"

namespace tessaryn {

class WeaponPermit : public DropPermit {
  static constexpr int review_steps = 10;

  void on_create() override { review.set(review_steps); }
  void withdraw_if_held() {
    if (hold_count(world(), type()) > 0) destroy();
  }

  Alarm review{this, [this] { withdraw_if_held(); }};
};

class TeslaPermit : public WeaponPermit {
  BoosterType type() const override { return BoosterType::booster_tesla; }
  int mounted() const override { return sc_check_tesla(); }
  int sc_check_tesla() const { return count<o_tesla>(); }
};

class PlasmaPermit : public WeaponPermit {
  BoosterType type() const override { return BoosterType::booster_plasma; }
  int mounted() const override { return sc_check_plasma(); }
  int sc_check_plasma() const { return count<o_plasma>(); }
};

}  // namespace tessaryn
