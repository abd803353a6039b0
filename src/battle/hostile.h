// What the player's guided weapons can single out: a Martian ship or one of its missiles. It carries the
// marks that keep two of them from going for the same thing.
#pragma once

#include "battle/flyer.h"

namespace tessaryn {

class Hostile : public Flyer {
 public:
  using Flyer::Flyer;

  Handle<Flyer> is_target;  // the heat missile that has locked on to it
  bool zap = false;         // lightning has struck it, and passes it by
  bool zap_target = false;  // a link of a lightning chain has picked it

  bool free_to_lock() const { return !is_target && !pulled; }
  bool free_to_zap() const { return !zap && !zap_target && !pulled; }
};

}  // namespace tessaryn
