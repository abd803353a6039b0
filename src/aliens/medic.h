// The Medic never attacks. Every five seconds it can pick a falling ship and bring it back to life with a
// beam. A revived ship has already been paid for, and gives nothing when it falls again.
#pragma once

#include "aliens/enemy.h"
#include "battle/growing_bolt.h"

namespace tessaryn {

inline constexpr Form o_alien_doctor_action{"o_alien_doctor_action", &s_alien_doctor_action};

class o_alien_doctor : public o_enemy {
 public:
  o_alien_doctor() : o_enemy(AlienKind::alien_doctor) {}

  bool ready() const { return can_rez && !in_form() && !dead && !pulled; }
  Vec2 needle() const;

  bool in_charge = false;  // its turn to choose, for this step

 private:
  void on_create() override;
  void sc_alien_behavior() override;
  void on_animation_end() override { change_back(); }

  void sc_alien_doctor_behavior();
  void sc_alien_doctor_action_behavior();
  bool can_treat(const o_enemy& patient) const;
  void begin_cast(o_enemy& patient);
  void end_cooldown();

  bool can_rez = true;
  Handle<o_enemy> target;  // from the choice until the beam leaves
  PausedAlarm cooldown_end{this, [this] { end_cooldown(); }};
};

// Lets only one Medic choose in a step, so that they do not all run to the same ship.
class o_doctor_control : public BattleObject {
 private:
  void on_begin_step() override { sc_doctor_turn(); }
  void sc_doctor_turn();
};

// The beam hangs from its Medic's needle and grows toward the patient. It is no weapon, but whatever looks
// for shots takes it for one.
class o_rez_bolt : public GrowingBolt {
 public:
  o_rez_bolt(o_alien_doctor& medic, o_enemy& patient);

 private:
  void on_create() override;
  void on_step() override;
  void on_outside_room() override { destroy(); }
  void sc_projectile_damage(o_enemy& alien) override;
  void draw(Painter& painter) const override;

  void aim();

  Handle<o_alien_doctor> center;
  Handle<o_enemy> target;
  Alarm life_end{this, [this] { destroy(); }};
};

}  // namespace tessaryn
