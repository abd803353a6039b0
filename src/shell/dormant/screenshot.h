// A developer's tool that freezes the game into a still picture. It works when both of its objects stand
// in a room: the pointer on the trigger freezes, and the third press thaws.
#pragma once

#include "shell/game_object.h"

namespace tessaryn {

class o_screenshot : public GameObject {
 public:
  bool frozen() const { return surf.has_value(); }
  void sc_snapshot();

 private:
  void on_press_anywhere() override;
  void on_step() override;
  void on_destroy() override { thaw(); }
  void draw_overlay(Painter& painter) const override;

  void thaw();

  std::optional<OffscreenImage> surf;
  int clicks = 0;
};

// The trigger.
class o_snapshot : public GameObject {
  void on_step() override;
};

}  // namespace tessaryn
