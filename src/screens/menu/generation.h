// A picture that renews itself for ever: it brightens, fades, and on its way out makes the successor
// that takes its place.
#pragma once

#include "shell/game_object.h"

namespace tessaryn {

class Generation : public GameObject {
 protected:
  // All are opacities.
  struct Life {
    double first;
    double rise;  // each step
    double peak;
    double hand_over;  // the successor comes when the fading has reached this
  };

  Generation(const Sprite& picture, double at_depth, const Life& course);

  virtual void make_successor() = 0;

  void on_create() override { scale = f(1); }
  void on_step() override;

 private:
  Life life;
  bool fade = false;
  bool spawned = false;
};

}  // namespace tessaryn
