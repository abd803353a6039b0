// The Machine Gun spends one unit of ammunition on a burst of bullets, which fans out toward the middle of
// the sky as the gun turns.
#pragma once

#include "battle/bullets.h"
#include "battle/weapon.h"

namespace tessaryn {

class o_minigun : public o_weapons {
 public:
  o_minigun() : o_weapons(&s_minigun) {}

 private:
  enum class Sweep { leftward, rightward };

  void on_create() override;
  void on_step() override;
  void fire(Vec2 target) override { sc_minigun_fire(target); }
  bool busy() const override { return bullet_count > 0; }

  void sc_minigun_fire(Vec2 target);
  void sc_minigun();
  void sc_minigun_angle_left();
  void sc_minigun_angle_right();
  void continue_burst();

  int bullet_count = 0;  // fired in the running burst
  int bullet_max_count = 0;
  Sweep sweep = Sweep::leftward;
};

}  // namespace tessaryn
