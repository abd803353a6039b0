// The loading room's one object. While a soldier chases a Martian over the word "Loading", it warms up
// the textures of `next_room`, a batch every ten steps, and then fades out toward it.
#pragma once

#include "shell/game_object.h"

namespace tessaryn {

class o_loading : public GameObject {
  void on_create() override;
  void on_step() override;
  void draw(Painter& painter) const override;

  void run_batch();
  void finish();

  int batch = 0;
  int batches = 0;
  int steps = 0;
  bool ready = false;
  Alarm next_batch{this, [this] { run_batch(); }};
  Alarm warm_up_end{this, [this] { finish(); }};
};

}  // namespace tessaryn
