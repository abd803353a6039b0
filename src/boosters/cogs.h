// Cogs on their way to the counter in the top bar, where each adds one to the battle's takings.
#pragma once

#include "battle/flying_bonus.h"

namespace tessaryn {

class o_item_parent : public FlyingBonus {
 protected:
  o_item_parent();

  void on_create() override;

 private:
  Vec2 counter() const override;
  void on_step() override;
  void park() override { held.motion = true; }
  void restore() override { held.motion = false; }
};

// From a capsule.
class o_coin : public o_item_parent {
 private:
  void on_create() override;
  void arrive() override;
};

// From a bonus pack or a Vault Keeper: it is thrown out first.
class o_bonus_coin : public o_item_parent {
 private:
  void arrive() override;
};

}  // namespace tessaryn
