// The unit of plasma that a Merchant leaves. It swells, shrinks away and counts itself, without a tap.
#pragma once

#include "battle/battle_object.h"

namespace tessaryn {

class o_plasma_slot : public BattleObject {
 public:
  o_plasma_slot();

 private:
  void on_create() override;
  void on_step() override;
  void on_destroy() override;

  bool growing = true;
};

}  // namespace tessaryn
