// The family of the player's shots. It gives them one life: a step by kind while the battle runs, a black
// hole's pull, and the rules for meeting an alien or a Vanguard's barrier.
#pragma once

#include "battle/flyer.h"

namespace tessaryn {

class o_barrier;
class o_enemy;

class o_projectiles : public Flyer {
 public:
  using Flyer::Flyer;

  void launch(double toward, double at_speed);

  // Whether an enemy missile that comes upon this shot is shot down by it.
  virtual bool downs_missiles() const { return true; }
  // It has done so, and is spent.
  virtual void spend_on_missile() { destroy(); }
  // The same with a Freezer's crystal, on which even a plasma shot only explodes.
  virtual void spend_on_crystal() { explode(); }
  // Whether an Illusionist sees it coming: only rockets and heat missiles.
  virtual bool can_be_dodged() const { return false; }
  // Whether a black hole has any hold on it.
  virtual bool has_weight() const { return true; }

 protected:
  virtual void sc_projectile_init() {}
  virtual void sc_projectile_behavior() {}
  virtual void sc_projectile_damage(o_enemy&) {}
  // The barrier has flashed. A shot that does nothing here passes through.
  virtual void meet_barrier(o_barrier&) {}

  // Takes a point of a ship's life. False for one that cannot be hit, which the shot flies through.
  static bool strike(o_enemy& alien);
  // Ends in a plain explosion.
  void explode();
  // A missile points along its flight, except in a black hole's core, at whose centre it ends.
  void obey_black_hole();
  virtual bool tumbles() const { return pulled; }

  void on_create() override;
  void on_step() override;
  void on_overlaps() override;

  int step_count = 0;
};

}  // namespace tessaryn
