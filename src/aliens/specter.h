// The Specter fades from sight every five seconds and comes back five seconds later. Unseen, it still flies,
// shoots and can be hit.
#pragma once

#include "aliens/enemy.h"

namespace tessaryn {

inline constexpr Form o_alien_banshee_transition{"o_alien_banshee_transition", &s_alien_banshee_transition};

class o_alien_banshee : public o_enemy {
 public:
  o_alien_banshee() : o_enemy(AlienKind::alien_banshee) {}

  enum class Phase { visible, vanishing, invisible, returning };
  Phase phase = Phase::visible;

 private:
  void sc_alien_behavior() override;
  std::optional<Armament> armament() const override { return stats().armament; }
  void on_animation_end() override;

  void sc_alien_banshee_behavior();
  void sc_alien_banshee_transition_behavior();

  int steps = 0;  // since it began to vanish
};

}  // namespace tessaryn
