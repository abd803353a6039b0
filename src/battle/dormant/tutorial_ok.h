// An "Ok" button that closes a first-sight card, or the main menu's settings.
#pragma once

#include "shell/panel.h"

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

  void acknowledge();
  void resume_battle();
};

}  // namespace tessaryn
