// The Plasma Cannon makes its own ammunition and is never replaced. Its shot ends in a blast that takes a
// point of life from every ship inside it on every step, and bursts every enemy missile.
#pragma once

#include "aliens/explosions.h"
#include "battle/projectile.h"
#include "battle/weapon.h"

namespace tessaryn {

class o_plasma : public o_weapons {
 public:
  o_plasma() : o_weapons(&s_plasma) {}

 private:
  void fire(Vec2 target) override { sc_plasma_fire(target); }
  void replenish() override;
  void sc_plasma_fire(Vec2 target);
};

class o_plasma_missile : public o_projectiles {
 public:
  o_plasma_missile() : o_projectiles(&s_plasma_missile) {}

  void spend_on_missile() override { blast(); }

 private:
  void sc_projectile_init() override { sc_plasma_init(); }
  void sc_projectile_behavior() override { sc_plasma_behavior(); }
  void sc_projectile_damage(o_enemy& alien) override { sc_plasma_damage(alien); }
  void meet_barrier(o_barrier&) override { blast(); }
  void on_outside_room() override { destroy(); }

  void sc_plasma_init();
  void sc_plasma_behavior();
  void sc_plasma_damage(o_enemy& alien);
  void blast();
};

class o_plasma_explosion : public o_parent_explosions {
 public:
  o_plasma_explosion() : o_parent_explosions(s_plasma_explosion, &sd_tesla_shot_3) {}

 private:
  void on_create() override;
  void on_step() override;
  void on_overlaps() override;

  const Upgrade& upgrade() const { return progress().upgrades[BoosterType::booster_plasma]; }
};

}  // namespace tessaryn
