// Words that flash up over a glow in the middle of the battle, stay a moment and fade. A banner that
// finds another in the middle stands higher.
#pragma once

#include "battle/battle_object.h"

namespace tessaryn {

class Banner : public BattleObject {
 protected:
  Banner(const Sprite& words, int steps_shown) : BattleObject(&words), stay(steps_shown) {}

  void on_create() override;

 private:
  void on_step() override;
  void draw(Painter& painter) const override;

  int stay;
  double text_effect_image = 0;
  bool fade_out = false;
  PausedAlarm stay_end{this, [this] { fade_out = true; }};
};

}  // namespace tessaryn
