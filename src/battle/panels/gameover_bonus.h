// The medallion beside the game-over panel. It pays and saves the run's extra reward as it appears; its
// spin and the cogs or plasma that fly from it to the top bar are only the show.
#pragma once

#include "battle/battle_object.h"

namespace tessaryn {

struct ExtraReward {
  int amount = 0;
  bool in_plasma = false;  // otherwise in cogs
};

ExtraReward extra_reward(int wave, double score);

class o_gameover_bonus : public BattleObject {
 public:
  o_gameover_bonus();

 private:
  void on_create() override;
  void on_step() override;
  void draw(Painter& painter) const override;

  bool spinning() const { return above(scale.x, f(1)); }
  void spin();
  void end_spin();
  void draw_lettering(Painter& painter) const;

  ExtraReward bonus;
  bool spun = false;    // the spin has come to its end
  int bonus_count = 0;  // as shown
  double lettering_alpha = 0;
};

}  // namespace tessaryn
