// Things that can be done with a booster or asked about one, and that no battle does.
#pragma once

#include "boosters/booster.h"

namespace tessaryn {

// One of a booster's two jets, as an object of its own.
class o_booster_effect : public BattleObject {
 public:
  // `toward` is -1 for the left one, 1 for the right.
  o_booster_effect(o_booster& booster, double toward);

 private:
  void on_create() override;
  void on_step() override;

  void sc_move_fuel();

  Handle<o_booster> pos;
  double side;
};

void sc_booster_fuel(o_booster& booster);

// Uses a booster without the pointer; for the selected type it ends the selection.
void sc_booster_keypress(o_booster& booster);

// How many are open.
int sc_black_hole_check(const World& world);

}  // namespace tessaryn
