// The Lightning Gun. Its bolt destroys the first ship or enemy missile that it reaches, and from there the
// lightning chains on, bolt after bolt: to ships while any are left, then to missiles.
#pragma once

#include "battle/growing_bolt.h"
#include "battle/weapon.h"

namespace tessaryn {

class o_hostile_projectiles;

class o_tesla : public SpecialWeapon {
 public:
  o_tesla() : SpecialWeapon(&s_tesla) {}

 private:
  void fire(Vec2 target) override { sc_tesla_fire(target); }
  void sc_tesla_fire(Vec2 target);
  void sc_bolt();
};

// An unseen stand-in for an enemy missile. It outlasts the missile, so that the chain can go on from there.
class o_tesla_dummy : public BattleObject {
 public:
  explicit o_tesla_dummy(o_hostile_projectiles& missile);

  Handle<o_hostile_projectiles> follow;

 private:
  void on_create() override { scale = f(1); }
  void on_step() override;
};

class o_bolt : public GrowingBolt {
 public:
  // The first of a chain.
  explicit o_bolt(o_weapons& gun) : weapon(gun) {}
  // A further link, from where the one before it has struck.
  o_bolt(BattleObject& anchor, int link) : bolts(link), center(anchor) {}

  bool downs_missiles() const override { return false; }

 private:
  void sc_projectile_init() override { sc_bolt_init(); }
  void sc_projectile_behavior() override { sc_bolt_behavior(); }
  void sc_projectile_damage(o_enemy& alien) override { sc_bolt_damage(alien); }
  void on_overlaps() override;
  void draw(Painter& painter) const override;

  void sc_bolt_init();
  void sc_bolt_behavior();
  void search();
  void aim_at(BattleObject& prey);
  void stay_on_muzzle();

  void sc_bolt_damage(o_enemy& alien);
  void meet_missile(o_hostile_projectiles& missile);
  void sc_bolt_rocket_target(o_tesla_dummy& proxy);
  void come_to_rest();
  void sc_check_bolt();
  void sc_chain();
  void end();

  o_enemy* next_alien() const;
  o_hostile_projectiles* next_missile() const;
  bool chained() const { return bolts > 0; }

  int bolts = 0;  // how many came before it in the chain
  Handle<o_weapons> weapon;
  Handle<BattleObject> center;
  Handle<BattleObject> target;  // a ship, a missile's stand-in or, at the last, the missile
  PausedAlarm life_end{this, [this] { end(); }};
};

}  // namespace tessaryn
