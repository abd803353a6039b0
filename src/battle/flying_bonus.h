// A cog or a unit of plasma on its way to a counter: it bursts out along a short curve, then flies there.
#pragma once

#include "battle/battle_object.h"

namespace tessaryn {

class FlyingBonus : public BattleObject {
 protected:
  using BattleObject::BattleObject;

  virtual Vec2 counter() const = 0;
  // Counts it, and plays its sound.
  virtual void arrive() = 0;

  // One step of the flight; nothing during the burst.
  void fly();
  // Sets off for the counter at once, at a pace of its own.
  void skip_burst(double at_speed);

  void on_create() override;
  void on_path_end() override { acquire = true; }

 private:
  void sc_bonus_acquire();

  bool acquire = false;
  double flight_speed = 24;
};

}  // namespace tessaryn
