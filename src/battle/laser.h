// The Laser Gun fires up to five beams at once. A beam is two shots: an anchor that stays at the muzzle and
// fades, and a tip that races away. While the beam is fresh it burns every ship on the line between them;
// the tougher ships are hurt only by a tip, and are then spared for a moment.
#pragma once

#include "assets/sprites/battle.h"
#include "battle/projectile.h"
#include "battle/weapon.h"

namespace tessaryn {

class o_laser_help;

class o_laser : public SpecialWeapon {
 public:
  o_laser() : SpecialWeapon(&s_laser) {}

 private:
  void fire(Vec2 target) override { sc_laser_fire(target); }
  void sc_laser_fire(Vec2 target);
  void sc_laser_beam();
  void sc_create_beam(double offset);
  void sc_laser_smoke();
};

// The anchor. Its opacity is the whole beam's.
class o_laserbeam : public o_projectiles {
 public:
  o_laserbeam() : o_projectiles(&s_laserbeam) {}

  Handle<o_laser_help> tip;

 private:
  void sc_projectile_init() override { sc_laserbeam_init(); }
  void sc_projectile_behavior() override { sc_laser_behavior(); }
  bool tumbles() const override { return false; }
  void on_destroy() override;

  void sc_laserbeam_init();
  void sc_laser_behavior();
};

// The tip, stretched along its flight so that it skips nothing.
class o_laser_help : public o_projectiles {
 public:
  explicit o_laser_help(o_laserbeam& anchor) : o_projectiles(&s_laser_help), laser(anchor) {}

  bool downs_missiles() const override { return false; }
  bool has_weight() const override { return false; }
  bool beam_crosses(const Instance& other) const { return other.crosses(laser->position, position); }
  void burn_line();

 protected:
  Blend glow_blend = Blend::add;

 private:
  void sc_projectile_init() override { sc_laser_help_init(); }
  void sc_projectile_damage(o_enemy& alien) override;
  void meet_barrier(o_barrier& barrier) override;
  void on_destroy() override;
  void draw(Painter& painter) const override;

  void sc_laser_help_init();
  void sc_laser_damage(o_enemy& alien);
  void pierce(o_enemy& alien);
  void run_up_to(const o_barrier& barrier);

  Handle<o_laserbeam> laser;  // never lost: the two end together
  Vec2 start;
  bool hit = false;   // it has had its one go at a Vault Keeper
  bool stop = false;  // at a barrier
};

// The shower of sparks from a ship that a beam has hurt.
void sc_laser_effect(const o_enemy& alien);

}  // namespace tessaryn
