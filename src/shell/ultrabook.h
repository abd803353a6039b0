// Holds the input mode of a convertible laptop, which decides whether the pause button and the pick-ups
// take a tap on the press or on the release, and how the first-sight cards word it. The game always runs
// in the first mode. This object also copies the save file to the cloud when the program ends.
#pragma once

#include "shell/game_object.h"

namespace tessaryn {

class o_ultrabook : public GameObject {
 public:
  enum class State { tablet, mouse };

  bool ultrabook = false;
  State state = State::tablet;
  bool clicked = false;

  bool sc_check_ultrabook() const { return ultrabook; }
  bool tapped(const Pointer& pointer) const {
    return sc_check_ultrabook() ? pointer.released : pointer.pressed;
  }
  bool words_for_touch() const { return sc_check_ultrabook() && state == State::tablet; }
  // Marks a click until the next step.
  void sc_click();

 private:
  void on_create() override { persistent = true; }
  void on_game_end() override;

  Alarm click_end{this, [this] { clicked = false; }};
};

}  // namespace tessaryn
