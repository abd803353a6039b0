// An engine flame that is an object of its own. It sits just behind what it follows, and ends when that is
// gone or captured.
#pragma once

#include "assets/sprites/battle.h"
#include "battle/flyer.h"

namespace tessaryn {

class Trail : public BattleObject {
 protected:
  explicit Trail(Flyer& flyer) : BattleObject(&s_rocket_effect), followed(flyer) {}

  // Every step, once it has taken on the place and look of what it follows.
  virtual void burn(const Flyer& flyer) = 0;

 private:
  void on_step() override {
    if (!followed || followed->sucked) return destroy();
    position = followed->position;
    angle = followed->angle;
    scale = followed->scale;
    tint = followed->tint;
    depth = followed->depth + 1;
    burn(*followed);
  }

  Handle<Flyer> followed;
};

}  // namespace tessaryn
