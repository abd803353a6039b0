// The Plasma Shield: a bubble over a base or the repair robot. It pulses, blinks through the second half of
// its time and shrinks away. It only shows and flashes; whatever it stops looks for it by itself.
#pragma once

#include "battle/battle_object.h"
#include "boosters/blink.h"

namespace tessaryn {

class o_base;
class o_robot_walk;

class o_shield : public BattleObject {
 public:
  // A base's shield has no robot.
  explicit o_shield(o_robot_walk* wearer = nullptr);

  const Handle<o_robot_walk> robot;
  double alpha = 0;  // of the flash
  bool expired = false;

  // Something has burst on it.
  void flash() { alpha = 1; }

 private:
  void on_create() override;
  void on_step() override;
  void on_overlaps() override;
  void draw(Painter& painter) const override;

  void turn_pulse();
  void begin_second_half();
  void shrink();
  void sc_shield_destroy();

  const bool on_robot;
  double fade = 1;  // the pulse's direction
  bool destroy_shield = false;
  Blink blink;
  Alarm pulse_turn{this, [this] { turn_pulse(); }};
  PausedAlarm half_time{this, [this] { begin_second_half(); }};
  PausedAlarm expiry{this, [this] { expired = true; }};
};

// The shield nearest to a missile that has reached one, else null.
o_shield* shield_met(const BattleObject& missile);

// Shields the base, or a repair robot that is no further from the point.
void sc_booster_shield(const o_base& base, Vec2 point);

}  // namespace tessaryn
