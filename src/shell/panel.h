// The family of sliding panels (pause, first-sight card, game over, settings) and of their buttons.
#pragma once

#include "shell/game_object.h"
#include "ui/sliding_panel.h"

namespace tessaryn {

using o_pause_menu = SlidingPanel<GameObject>;

// A button that rides on a panel and acts only while that is at rest.
class PanelButton : public Button {
 public:
  using Button::Button;

 protected:
  bool moving() const { return speed != 0; }

  void on_create() override {
    scale = f(1);
    animation_speed = 0;
  }
  bool can_act() const override { return enabled() && !moving(); }
};

}  // namespace tessaryn
