// The two ships that never attack and pay when they are shot. Each stays for fifteen seconds and then leaves
// over the top of the sky.
#pragma once

#include "aliens/enemy.h"
#include "shell/booster_type.h"

namespace tessaryn {

class BonusAlien : public o_enemy {
 public:
  bool flee = false;  // on its way out

 protected:
  using o_enemy::o_enemy;

  virtual void take_flight();
  std::optional<Armament> armament() const override { return unarmed; }

  void on_create() override;
  void on_step() override;

  double flight_speed = 0;  // when time runs as usual
  PausedAlarm stay_end{this, [this] { take_flight(); }};
};

inline constexpr Form o_alien_bonus_transition{"o_alien_bonus_transition", &s_alien_bonus_transition};

// The Vault Keeper loses a cog at each of its fifteen hits, and a whole pack with the last.
class o_alien_bonus : public BonusAlien {
 public:
  o_alien_bonus() : BonusAlien(AlienKind::alien_bonus) {}

  void sc_bonus_check() override;
  void take_lightning(bool meant) override;

 private:
  void take_flight() override;
  void leave_prize() override;
  void on_step() override;
  void on_path_end() override;
  void on_animation_end() override { change_back(); }
  void restore() override;

  Alarm discharge{this, [this] { zap = zap_target = false; }};
};

// The Merchant shows a new booster or plasma every second, and drops what it shows when it is shot down.
class o_alien_slot : public BonusAlien {
 public:
  o_alien_slot() : BonusAlien(AlienKind::alien_slot) {}

  BoosterType booster = BoosterType::booster_repair;
  bool plasma_drop = false;  // it carries plasma instead

 private:
  void leave_prize() override;
  void on_step() override;
  void on_path_end() override;
  void draw(Painter& painter) const override;

  void spin();
  void sc_slot_booster();
};

}  // namespace tessaryn
