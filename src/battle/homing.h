// The Heat Missile Launcher and its missile, which locks on to one ship or enemy missile, steers after it and
// flies through everything else. An upgraded missile splits into small ones where it ends.
#pragma once

#include "battle/hostile.h"
#include "battle/rockets.h"

namespace tessaryn {

class o_homing : public SpecialWeapon {
 public:
  o_homing() : SpecialWeapon(&s_homing) {}

 private:
  void fire(Vec2 target) override { sc_homing_fire(target); }
  void sc_homing_fire(Vec2 target);
};

class o_homing_missile : public FriendlyMissile {
 public:
  o_homing_missile() : FriendlyMissile(&s_homing_missile) {}

  // The first lock, on what is nearest to the tapped point.
  void sc_acquire_initial(Vec2 tapped);

 private:
  void sc_projectile_init() override { sc_homing_init(); }
  void sc_projectile_behavior() override { sc_homing_behavior(); }
  void sc_projectile_damage(o_enemy& alien) override { sc_homing_damage(alien); }

  void on_step() override;
  void on_outside_room() override;
  void on_destroy() override;
  void draw(Painter& painter) const override;

  void sc_homing_init();
  void sc_homing_behavior();
  void sc_homing_damage(o_enemy& alien);
  void pulse_mark();
  void flip_pulse();
  void hunt();
  void sc_set_motion();
  void sc_find_enemy();
  bool comes_first(const Hostile* missile, const Hostile* alien) const;
  void sc_acquire(Hostile& prey);
  void let_go();
  void split();

  Handle<Hostile> target;
  bool available = false;  // armed: it may steer
  bool fragment = false;   // it came of a split, and splits no further
  double mark_scale = 1;
  bool mark_swells = true;
  Alarm arming{this, [this] { available = true; }};
  Alarm pulse_end{this, [this] { flip_pulse(); }};
};

}  // namespace tessaryn
