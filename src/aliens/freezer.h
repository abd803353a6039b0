// The Freezer fires no missiles. Now and then it launches a spinning crystal, which ices the base that it
// reaches.
#pragma once

#include "aliens/missile.h"

namespace tessaryn {

class o_alien_freezer : public o_enemy {
 public:
  o_alien_freezer() : o_enemy(AlienKind::alien_freezer) {}

 private:
  void sc_alien_behavior() override { sc_alien_freezer_behavior(); }
  void sc_alien_freezer_behavior();
  void sc_shoot_crystal(Vec2 muzzle) const;
};

// Blasts and lightning destroy it without its burst.
class o_alien_freeze_missile : public o_hostile_projectiles {
 public:
  o_alien_freeze_missile() : o_hostile_projectiles(&s_freeze_missile) {}

  double full_speed() const override;

 private:
  void on_create() override;
  void on_step() override;
  void reach_base(o_base& base) override;

  void spin();
  void shatter();
};

}  // namespace tessaryn
