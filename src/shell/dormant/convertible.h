// An input mode that keeps guessing, from the pointer and the tilt, whether a convertible laptop is being
// held as a tablet or used with a mouse.
#pragma once

#include "shell/ultrabook.h"

namespace tessaryn {

class Convertible : public o_ultrabook {
 public:
  bool sc_can_click() const { return !sc_check_ultrabook() || !clicked; }

  bool tablet = true;
  bool ready = false;
  Alarm calibration{this, [this] { calibrate(); }};
  Alarm back_to_touch{this, [this] { state = State::tablet; }};

 private:
  void on_step() override { sc_ultrabook_state(); }

  void sc_ultrabook_state();
  void watch_pointer();
  void watch_steadiness(const Tilt& tilt);
  void take_for(State guess);
  void calibrate();
  // On the screen, where a shaking view does not move it.
  Vec2 pointer_place() const { return world().view(0).to_screen(input().pointer().position); }

  std::optional<Vec2> previous_place;
  int hold = 0;  // steps in a row in which the pointer has moved unpressed

  std::optional<double> prev_laptop_x;
  Tilt test_start;
  int step_count = 0;  // of the test for steadiness
};

}  // namespace tessaryn
