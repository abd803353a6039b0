// The Solar Ray charges for five seconds, then hovers and burns one base until either of them is gone.
#pragma once

#include "aliens/enemy.h"
#include "battle/base.h"

namespace tessaryn {

class o_alien_laser : public o_enemy {
 public:
  o_alien_laser() : o_enemy(AlienKind::alien_laser) {}

  void revive() override;

  Handle<o_base> target;

 private:
  void on_create() override;
  void sc_alien_behavior() override { sc_alien_laser_behavior(); }
  bool wanders() const override { return !target; }
  void on_step() override;
  void draw(Painter& painter) const override;

  void finish_charge();
  void sc_laser_target();
  void sc_alien_laser_behavior();
  void burn(o_base& base);
  void recharge();
  void draw_beam(Painter& painter) const;

  double laser = 0;  // the frame of the flares at its lens
  double alpha = 0;  // of the beam's glow
  PausedAlarm charge_end{this, [this] { finish_charge(); }};
};

}  // namespace tessaryn
