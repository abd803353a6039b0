// A rig in a battle whose top bar has landed and whose pause button is shown, with every first-sight card
// seen. No wave comes until `start_wave`, so a test has the sky to itself.
#pragma once

#include "aliens/enemy.h"
#include "battle/base.h"
#include "battle/level.h"
#include "battle/levelbar.h"
#include "battle/pause.h"
#include "battle/weapon.h"
#include "harness/rig.h"

namespace tessaryn {

class BattleRig : public Rig {
 public:
  // To see a card, set its key to 0 in the save file.
  explicit BattleRig(RigOptions options = {});

  o_level& level() const { return the<o_level>(); }
  o_levelbar& bar() const { return the<o_levelbar>(); }
  o_pause& pause() const { return the<o_pause>(); }
  o_base& base(Place place = Place::middle) const { return *game.nth<o_base>(static_cast<int>(place)); }
  o_weapons& weapon(Place place = Place::middle) const { return base(place).weapon(); }

  void start_wave(int number);
  // An alien that stays where it is put.
  o_enemy& hovering(AlienKind kind, Vec2 at);
  // Steps with every enemy missile taken out of the sky.
  void step_unharmed(int steps = 1);
};

}  // namespace tessaryn
