// Two ships with habits that they have since lost.
#pragma once

#include "aliens/bonus_aliens.h"
#include "aliens/demolisher.h"

namespace tessaryn {

// Shot down, it forgets its base and blinks.
class OldDemolisher : public o_alien_bomber {
  void sc_alien_behavior() override {
    if (!dead) return o_alien_bomber::sc_alien_behavior();
    target = nullptr;
    blink();
  }
};

// It can be sent away before its time, and then leaves slowly.
class OldMerchant : public o_alien_slot {
 public:
  Alarm dismissal{this, [this] { leave_slowly(); }};

 private:
  static constexpr double leaving_speed = 4;

  void leave_slowly() {
    take_flight();
    flight_speed = f(leaving_speed);
  }
};

}  // namespace tessaryn
