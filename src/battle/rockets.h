// The rocket launcher that every base starts with, and its rocket, which flies straight and is spent on the
// first alien it touches.
#pragma once

#include "battle/engine_flame.h"
#include "battle/projectile.h"
#include "battle/weapon.h"

namespace tessaryn {

class o_rockets : public o_weapons {
 public:
  o_rockets() : o_weapons(&s_rockets) {}

 private:
  void fire(Vec2 target) override { sc_rocket_fire(target); }
  void sc_rocket_fire(Vec2 target);
};

class o_rocket : public o_projectiles {
 public:
  o_rocket() : o_projectiles(&s_rocket) {}

  void spend_on_missile() override { explode(); }
  bool can_be_dodged() const override { return true; }

 private:
  void sc_projectile_init() override { sc_rocket_init(); }
  void sc_projectile_behavior() override { sc_rocket_behavior(); }
  void sc_projectile_damage(o_enemy& alien) override { sc_rocket_damage(alien); }
  void meet_barrier(o_barrier&) override;

  void on_step() override;
  void on_outside_room() override { destroy(); }
  void draw(Painter& painter) const override;

  void sc_rocket_init();
  void sc_rocket_behavior();
  void sc_rocket_damage(o_enemy& alien);

  EngineFlame flame;
};

}  // namespace tessaryn
