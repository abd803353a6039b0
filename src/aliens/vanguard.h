// The Vanguard flies inside a barrier, an open arc that circles it and stops the shots that meet it.
#pragma once

#include "aliens/enemy.h"

namespace tessaryn {

class o_alien_shield : public o_enemy {
 public:
  o_alien_shield() : o_enemy(AlienKind::alien_shield) {}

 private:
  void on_create() override;
};

class o_barrier : public BattleObject {
 public:
  explicit o_barrier(o_enemy& vanguard) : BattleObject(&s_shield), pos(vanguard) {}

  // It is down while its ship falls.
  bool stands() const { return !pos || !pos->dead; }
  bool shown() const { return opacity == 1; }
  void flash() { alpha = 1; }

 private:
  void on_create() override;
  void on_step() override;
  void on_overlaps() override { keep_with_ship(); }
  void draw(Painter& painter) const override;

  void keep_with_ship();

  Handle<o_enemy> pos;
  double alpha = 0;  // of the flash
};

}  // namespace tessaryn
