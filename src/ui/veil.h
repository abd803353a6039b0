// The black that covers the screen between two rooms. It moves by a tenth every second step.
#pragma once

#include "engine/painter.h"
#include "engine/reals.h"

namespace tessaryn {

class Veil {
 public:
  static Veil open() { return Veil(0); }
  static Veil closed() { return Veil(1); }

  // One step each; a pace of 2 takes half the time.
  void darken(int pace = 1) { move_toward(1, pace); }
  void lift() { move_toward(0, 1); }

  bool full() const { return alpha_value_ == 1; }
  bool gone() const { return alpha_value_ == 0; }
  double alpha_value() const { return alpha_value_; }

  void draw(Painter& painter, Vec2 screen_size) const {
    painter.rectangle(Rect::at({}, screen_size), colours::black, alpha_value_);
  }

 private:
  explicit Veil(double alpha) : alpha_value_(alpha) {}

  void move_toward(double goal, int pace) {
    if (alpha_value_ == goal) return;
    step_count_ += pace;
    if (step_count_ % 2 == 0) alpha_value_ = approach(alpha_value_, goal, 0.1);
  }

  double alpha_value_;
  int step_count_ = 0;
};

}  // namespace tessaryn
