// Armageddon: a chain of blasts at random places in the sky, or at its last upgrade a nuke that clears it.
#pragma once

#include "battle/battle_object.h"

namespace tessaryn {

// One blast. It sets off the next, and hurts all that it touches in every step that it burns.
class o_armageddon : public BattleObject {
 public:
  explicit o_armageddon(int place_in_chain = 0);

 private:
  void on_create() override;
  void on_step() override;
  void on_overlaps() override;
  void on_animation_end() override;
  void park() override { held.animation = true; }
  void restore() override { held.animation = false; }

  void set_off_next() const;

  int explosions;  // before this one
  PausedAlarm next_blast{this, [this] { set_off_next(); }};
};

// No first-sight card opens while it stands.
class o_nuke : public BattleObject {
 public:
  o_nuke();

 private:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
};

bool has_nuke(const GameObject& asker);
// From the first blast of a chain to the last.
int chain_steps(const GameObject& asker);

void sc_armageddon(const BattleObject& user);

}  // namespace tessaryn
