// Spreads the window over the whole display, once the system has had a few steps to show it.
#pragma once

#include "shell/game_object.h"

namespace tessaryn {

class o_fullscreen : public GameObject {
 public:
  bool available() const { return wait.running(); }

 private:
  static constexpr int waiting_steps = 6;

  void on_create() override { wait.set(waiting_steps); }
  void spread() const {
    Device& device = world().ports.device;
    device.place_window(Rect::at({}, device.display_size()));
  }

  Alarm wait{this, [this] { spread(); }};
};

}  // namespace tessaryn
