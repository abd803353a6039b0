// Passes the turn to the next base on every tap in the sky, whether or not a shot left.
#pragma once

#include "battle/battle_object.h"

namespace tessaryn {

class o_turn_control : public BattleObject {
 public:
  // The weapon that holds the turn must see the press first, also one that is mounted later.
  o_turn_control() { comes_late = true; }

  // Above the booster bar.
  bool pointer_in_sky() const;
  // The battle runs, and the pointer is in the sky and clear of everything else that takes a tap.
  bool pointer_calls_shot() const;

 protected:
  void on_press_anywhere() override;

 private:
  void sc_click_turn();
};

}  // namespace tessaryn
