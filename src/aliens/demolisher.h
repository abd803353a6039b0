// The Demolisher is a flying bomb: it picks a base, blinks red and dives into it.
#pragma once

#include "aliens/enemy.h"
#include "battle/base.h"

namespace tessaryn {

class o_shield;

class o_alien_bomber : public o_enemy {
 public:
  o_alien_bomber() : o_enemy(AlienKind::alien_bomber) {}

  Handle<o_base> target;

 protected:
  void sc_alien_behavior() override { sc_alien_bomber_behavior(); }

 private:
  bool wanders() const override { return !target; }
  void on_step() override;
  void on_overlaps() override;
  void draw(Painter& painter) const override;

  void sc_alien_bomber_behavior();
  void sc_bomber_target();
  void break_off();
  void burst_on(o_shield& shield);
  void crash_into(o_base& base);

  int steps = 0;  // of the warning blink
};

}  // namespace tessaryn
