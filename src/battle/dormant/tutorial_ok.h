// An "Ok" button that closes a first-sight card or the main menu's settings, and a Resume button for those
// settings.
#pragma once

#include "battle/panels/panel_buttons.h"

namespace tessaryn {

class o_tutorial_ok : public PanelButton {
 public:
  o_tutorial_ok();

 private:
  bool enabled() const override;
  bool can_act() const override;
  void act() override;
  void on_step() override;
  void draw(Painter& painter) const override;

  void resume_battle();
};

class MenuResume : public BattleButton {
 public:
  MenuResume();

 private:
  void act() override;
};

}  // namespace tessaryn
