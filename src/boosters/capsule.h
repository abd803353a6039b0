// The bonus capsule. It drifts across the sky for a while and then flies off; a tap opens it, for the cog or
// the score multiplier inside.
#pragma once

#include "boosters/pick_up.h"

namespace tessaryn {

class o_powerup : public o_powerup_parent {
 public:
  enum class Item { cog, multiplier };

  o_powerup();

  Item item_type = Item::cog;
  bool flee = false;

  void on_captured() override;
  void on_let_go() override { sc_powerup_set_movement(); }

 private:
  void sc_powerup_init() override { sc_set_powerup(); }
  void sc_powerup_behavior() override { sc_vessel_behavior(); }
  void on_outside_room() override;
  void restore() override;
  void draw(Painter& painter) const override;

  void sc_set_powerup();
  void sc_powerup_set_movement();
  void sc_vessel_behavior();
  void fly();
  void open();

  double flee_engine = 1;  // the flame's size while it flies off or is pulled
  double engine_image = 0;
};

}  // namespace tessaryn
