// The badge at the left edge on which a timed booster runs down. It only shows: each effect ends by its own
// timer. Badges stand in a column in their order of coming, and close up when one goes.
#pragma once

#include "battle/battle_object.h"

namespace tessaryn {

// What a further use of a type does while its badge runs.
enum class Repeated { restarts_badge, restarts_badge_of_holder, adds_badge };

class o_cooldown : public BattleObject {
 public:
  o_cooldown(BoosterType type, int steps, const BattleObject& holder);

  const BoosterType icon;
  const Handle<const BattleObject> base;  // what a shield or a turret is on

  int remaining() const { return cooldown - elapsed; }
  // Starts its sweep again if that is what a further use means for it, and says whether.
  bool sc_cooldown_replace(BoosterType type, Repeated rule, const BattleObject& holder);

 private:
  void on_create() override;
  void on_step() override;
  void draw(Painter& painter) const override;

  double target_y() const;
  void sc_draw_cooldown(Painter& painter) const;

  int cooldown;  // in steps
  int elapsed = 0;
};

// Gives the type its badge, if it has one and the column has room.
void sc_cooldown(const BattleObject& holder, BoosterType type);

}  // namespace tessaryn
