// The pause button, which owns the battle's pause flag. It also draws what lies over the whole battle: the
// dimming of a pause, the tint of slowed time and the nuke's flash.
#pragma once

#include "battle/battle_object.h"

namespace tessaryn {

class o_pause : public BattleObject {
 public:
  o_pause();

  bool paused = false;
  double nuke = 0;  // the white flash

  // Only a fully shown button pauses. It fades in when the top bar has landed, and after each pause.
  bool can_pause() const { return !paused && at_least(opacity, 1); }

  void sc_pause_ipad();
  // Freezes the battle, whatever the button's state, and opens no panel.
  void stop_battle();
  // Nothing resumes a lost battle.
  void sc_resume();

 private:
  void on_create() override;
  void on_step() override;
  void draw(Painter& painter) const override;

  bool player_asks_for_pause() const;

  double time_tint = 0;
};

}  // namespace tessaryn
