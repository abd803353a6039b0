// How the game begins: the first room sorts the display into its class, and the logo room sets up
// everything that lasts for the launch while it shows the logo.
#pragma once

#include "shell/transitions.h"

namespace tessaryn {

class o_optimizer : public GameObject {
  void on_create() override;
};

class obj_logo_init : public GameObject {
  void on_create() override;
  void on_step() override;
  void draw(Painter& painter) const override;

  void set_up_device() const;
  void sign_in() const;
  void run_batch();

  int batch = 0;
  Alarm sign_in_time{this, [this] { sign_in(); }};
  Alarm next_batch{this, [this] { run_batch(); }};
  Alarm logo_end{this, [this] { create<o_transition_out>({}); }};
};

}  // namespace tessaryn
