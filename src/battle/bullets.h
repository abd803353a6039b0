// The Machine Gun's bullet flies straight and is spent on the first ship it touches. The Mini Turret's hunts
// one enemy missile, and harms no ship.
#pragma once

#include "assets/sprites/battle.h"
#include "battle/hostile.h"
#include "battle/projectile.h"

namespace tessaryn {

class Bullet : public o_projectiles {
 public:
  using o_projectiles::o_projectiles;

  void spend_on_crystal() override;

 protected:
  // Ends in a small firework.
  void sparkle();

 private:
  void on_outside_room() override { destroy(); }
};

class o_bullet : public Bullet {
 public:
  o_bullet() : Bullet(&s_bullet) {}

 private:
  void sc_projectile_init() override { sc_bullet_init(); }
  void sc_projectile_behavior() override { sc_bullet_behavior(); }
  void sc_projectile_damage(o_enemy& alien) override { sc_bullet_damage(alien); }
  void meet_barrier(o_barrier&) override;
  void on_step() override;
  void draw(Painter& painter) const override;

  void sc_bullet_init() { sc_sound(sd_bullet); }
  void sc_bullet_behavior();
  void sc_bullet_damage(o_enemy& alien);

  double alpha = 1;  // of its glow
};

// The turret gives it its course and speed through `launch`.
class o_bullet_turret : public Bullet {
 public:
  explicit o_bullet_turret(Hostile& missile) : Bullet(&s_bullet_turret), target(missile) {}

  void spend_on_missile() override { sparkle(); }

 private:
  void sc_projectile_init() override { sc_bullet_turret_init(); }
  void sc_projectile_behavior() override { sc_bullet_turret_behavior(); }

  void sc_bullet_turret_init();
  void sc_bullet_turret_behavior();

  Handle<Hostile> target;
};

}  // namespace tessaryn
