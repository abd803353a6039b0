// There are three bases, and three spots for a black hole. A limited type does not drop while those at work
// and the boosters that the player holds come to three. Everything here is counted from what exists.
#pragma once

#include "shell/booster_type.h"
#include "shell/game_object.h"

namespace tessaryn {

// While one exists, a weapon that otherwise never drops counts as a limited type.
class DropPermit : public GameObject {
 public:
  virtual BoosterType type() const = 0;
  virtual int mounted() const = 0;
};

// The type's boosters in the battle: flying in, at rest, dragged or selected.
int hold_count(const World& world, BoosterType type);
// Its weapons on the bases, or the open black holes. 0 for a type that is not counted.
int in_use(const World& world, BoosterType type);
// Whether the type is banned from dropping at random.
bool sc_ban_check(const World& world, BoosterType type);

}  // namespace tessaryn
