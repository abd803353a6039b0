// The Mini Turret: a mount at a base's shoulder, and on it a gun that fires one homing bullet at each enemy
// missile that comes near. The mount blinks through the second half of its time, and takes the gun with it.
#pragma once

#include "battle/battle_object.h"
#include "boosters/blink.h"

namespace tessaryn {

class o_base;
class o_base_turret;
class o_hostile_projectiles;

class o_base_extension : public BattleObject {
 public:
  explicit o_base_extension(const o_base& host);

  const Handle<const o_base> base;

 private:
  void on_create() override;
  void on_step() override;
  void on_destroy() override;

  void begin_second_half();

  Handle<o_base_turret> turret;
  Blink blink;
  PausedAlarm half_time{this, [this] { begin_second_half(); }};
  PausedAlarm expiry{this, [this] { destroy(); }};
};

// At angle 0 it points straight up.
class o_base_turret : public BattleObject {
 public:
  o_base_turret();

 private:
  void on_create() override;
  void on_step() override;

  void keep_watch();
  void engage();
  void turn_toward(double toward);
  void sc_turret_fire();

  Handle<o_hostile_projectiles> target;
  bool can_shoot = true;
};

void sc_turret(const o_base& base);

}  // namespace tessaryn
