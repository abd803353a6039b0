// The kinds that only wander and shoot: the Scout, the fast Hunter, the small Lurker, and the Battleship,
// which takes two hits and shows the first.
#pragma once

#include "aliens/enemy.h"

namespace tessaryn {

class o_alien_basic : public o_enemy {
 public:
  o_alien_basic() : o_enemy(AlienKind::alien_basic) {}
};

class o_alien_fast : public o_enemy {
 public:
  o_alien_fast() : o_enemy(AlienKind::alien_fast) {}
};

class o_alien_small : public o_enemy {
 public:
  o_alien_small() : o_enemy(AlienKind::alien_small) {}
};

class o_alien_durable : public o_enemy {
 public:
  o_alien_durable() : o_enemy(AlienKind::alien_durable) {}

 private:
  void on_step() override;
  void draw(Painter& painter) const override;
  void sc_durable_check() { sprite = life > 1 ? &s_alien_durable_idle : &s_alien_durable_damaged; }
};

}  // namespace tessaryn
