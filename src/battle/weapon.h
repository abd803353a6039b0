// The weapon on a base. The one whose turn it is follows the pointer and fires at a tap in the sky; one that
// cannot fire hands the turn on by itself. At angle 0 the barrel points straight up.
#pragma once

#include "battle/level.h"

namespace tessaryn {

class o_base;

inline constexpr int ammo_initial = 20;

class o_weapons : public BattleObject {
 public:
  using BattleObject::BattleObject;

  Place pos = Place::left;
  int ammo = ammo_initial;

  o_base& base() const;
  bool has_turn() const { return level().turn == pos; }
  // Adds ammunition, and says so over the base.
  void supply(double units);

 protected:
  // The kind's firing routine; it calls `spend_shot` and, if that allows, makes its shots.
  virtual void fire(Vec2 target) = 0;
  // In every unpaused step, after aiming: by default the emergency reload.
  virtual void replenish() { sc_reload(); }
  // While busy it neither aims nor swings back, and hands on the turn.
  virtual bool busy() const { return false; }

  // What all firing routines share: the tap marker, facing the target, and a unit of ammunition.
  // False, with nothing done, when the weapon is empty or its base has no life.
  bool spend_shot(Vec2 target);
  void shake_with_shot() const { shake(f(2), 6); }
  Vec2 muzzle(double ahead) const { return position + heading(angle + 90, f(ahead)); }

  void sc_reload();
  // An empty special weapon gives way to an empty rocket launcher.
  void sc_weapon_replace();

  void on_create() override;
  void on_press_anywhere() override;
  void on_step() override;

  int step_count = 0;

 private:
  void sc_weapon_fire();
  void sc_get_weapon();
  void settle();
  void aim_or_pass();
  void turn_toward(Vec2 point);

  bool can_rotate = true;    // false just after a press
  bool can_repair = false;   // it ran empty, and the reload's count runs
  bool self_repair = false;  // it is being topped up
  Alarm recoil_end{this, [this] { settle(); }};
  Alarm top_up_end{this, [this] { self_repair = false; }};
};

// A booster's weapon that lasts as long as its ammunition.
class SpecialWeapon : public o_weapons {
 protected:
  using o_weapons::o_weapons;

 private:
  void replenish() override { sc_weapon_replace(); }
};

}  // namespace tessaryn
