// The Illusionist teleports every five seconds, and sooner when it sees a rocket coming.
#pragma once

#include "aliens/enemy.h"

namespace tessaryn {

inline constexpr Form o_alien_mage_transition{"o_alien_mage_transition", &s_alien_mage_transition};

class o_alien_mage : public o_enemy {
 public:
  o_alien_mage() : o_enemy(AlienKind::alien_mage) {}

 private:
  void sc_alien_behavior() override;
  void on_animation_end() override;

  void sc_alien_mage_behavior();
  bool threatened() const;
  void dodge();
  void vanish();
  void jump();
  void allow_dodge();

  bool teleported = false;  // it has dodged lately, and cannot yet again
  bool blink = false;       // it has jumped, and is reappearing
  Alarm dodge_lock_end{this, [this] { allow_dodge(); }};
};

}  // namespace tessaryn
