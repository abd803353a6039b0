// What the Martians fire. A missile flies straight at a living base, and can be shot down on its way.
#pragma once

#include "aliens/enemy.h"
#include "battle/engine_flame.h"

namespace tessaryn {

class o_base;
class o_projectiles;

class o_hostile_projectiles : public Hostile {
 public:
  using Hostile::Hostile;

  // Its speed when nothing slows or pulls it.
  virtual double full_speed() const = 0;
  // Leaves the explosion of its kind where it is.
  virtual void sc_missile_explosion() const {}
  void explode();
  void resume_flight() override { speed = timed_speed(); }

 protected:
  virtual void reach_base(o_base& base) = 0;
  // The player's shot that it has run into, if any.
  o_projectiles* shot_met() const;
  bool in_laser_beam() const;

  void on_create() override;
  void on_outside_room() override { destroy(); }
  void on_overlaps() override;

 private:
  void sc_enemy_missile_target();
};

class o_alien_basic_missile : public o_hostile_projectiles {
 public:
  explicit o_alien_basic_missile(Armament fired = plain_missiles, o_enemy* shooter = nullptr)
      : arms(fired), excluded(shooter) {}

  // Under Signal Interpolation.
  void hunt(o_enemy& victim);
  // Once the confusion is over it is an ordinary missile again, a danger to bases only.
  void calm_down() { target = nullptr; }

  double full_speed() const override;
  void sc_missile_explosion() const override;

 private:
  void on_create() override;
  void on_step() override;
  void draw(Painter& painter) const override;
  void reach_base(o_base& base) override;

  void sc_missile_sprite();
  void fly();
  void run_amok();

  Armament arms;
  Handle<o_enemy> excluded;  // a stray missile never hits its shooter
  Handle<o_enemy> target;
  EngineFlame flame;
};

}  // namespace tessaryn
