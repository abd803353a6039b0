// A supply pod full of cogs. It bobs in place for three seconds and then flies off; a tap bursts it.
#pragma once

#include "boosters/pick_up.h"

namespace tessaryn {

class o_bonus_pack : public o_powerup_parent {
 public:
  o_bonus_pack();

  bool flee = false;

  void on_let_go() override { sc_bonus_fuel(); }

 private:
  void sc_powerup_init() override { sc_set_bonus(); }
  void sc_powerup_behavior() override { sc_bonus_behavior(); }
  void on_outside_room() override;
  double resumed_spiral_speed() const override { return f(1); }
  void draw(Painter& painter) const override;

  void sc_set_bonus();
  void sc_bonus_behavior();
  void sc_bonus_fuel();
  void bob();
  void open();

  double flame_size = 0.5;
  double engine_image = 0;
  bool sinking = true;
  Alarm bob_turn{this, [this] { bob(); }};
};

// An afterburner, lit under a pack that has got away from a black hole.
class o_bonus_fuel : public BattleObject {
 public:
  o_bonus_fuel(o_bonus_pack& pack, Vec2 nozzle);

 private:
  void on_create() override;
  void on_step() override;
  void on_overlaps() override { sc_move_fuel(); }

  void sc_move_fuel();

  Handle<o_bonus_pack> pos;
  Vec2 offset;
};

// The puff in which a pack bursts.
class o_poof : public BattleObject {
 public:
  o_poof();

 private:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
};

}  // namespace tessaryn
