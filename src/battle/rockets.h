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

// What a rocket and a heat missile have in common.
class FriendlyMissile : public o_projectiles {
 public:
  void play_launch() const;
  void spend_on_missile() override { explode(); }
  bool can_be_dodged() const override { return true; }

 protected:
  using o_projectiles::o_projectiles;

  void meet_barrier(o_barrier&) override;
  void draw(Painter& painter) const override;

  EngineFlame flame;
};

class o_rocket : public FriendlyMissile {
 public:
  o_rocket() : FriendlyMissile(&s_rocket) {}

 private:
  void sc_projectile_init() override { sc_rocket_init(); }
  void sc_projectile_behavior() override { sc_rocket_behavior(); }
  void sc_projectile_damage(o_enemy& alien) override { sc_rocket_damage(alien); }

  void on_step() override;
  void on_outside_room() override { destroy(); }

  void sc_rocket_init() { play_launch(); }
  void sc_rocket_behavior();
  void sc_rocket_damage(o_enemy& alien);
};

}  // namespace tessaryn
