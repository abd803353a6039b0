// The Mechanic takes two hits, and mends itself when it has been left alone for five seconds.
#pragma once

#include "aliens/enemy.h"

namespace tessaryn {

inline constexpr Form o_alien_repair_transition{"o_alien_repair_transition", &s_alien_repair_transition};

class o_alien_repair : public o_enemy {
 public:
  o_alien_repair() : o_enemy(AlienKind::alien_repair) {}

  void grazed() override;

  PausedAlarm repair_start{this, [this] { begin_repair(); }};

 private:
  void on_step() override;
  void on_animation_end() override;
  void draw(Painter& painter) const override;

  void sc_repair_check() { sprite = life > 1 ? &s_alien_repair_idle : &s_alien_repair; }
  void begin_repair();
};

}  // namespace tessaryn
