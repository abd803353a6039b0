// The panel over a paused battle: the wave number, the best score, the two switches, the way to the
// UFO-pedia, Restart and Resume.
#pragma once

#include "battle/panels/battle_panel.h"

namespace tessaryn {

class o_pause_panel : public BattlePanel {
  void on_create() override;
  void draw(Painter& painter) const override;
};

}  // namespace tessaryn
