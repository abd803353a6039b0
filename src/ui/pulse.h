// A value that swings evenly between two ends: a glow, a breathing picture, a rocking lamp.
#pragma once

#include <utility>

#include "engine/reals.h"

namespace tessaryn {

class Pulse {
 public:
  // Begins at `from` and moves toward `to` by `rate` each step.
  constexpr Pulse(double from, double to, double rate)
      : value_(from), behind_(from), ahead_(to), rate_(rate) {}

  constexpr void step() {
    value_ = approach(value_, ahead_, rate_);
    if (value_ == ahead_) std::swap(ahead_, behind_);
  }

  constexpr double value() const { return value_; }
  // For a pulse that begins between its ends, or beyond them.
  constexpr Pulse starting_at(double value) const {
    Pulse pulse = *this;
    pulse.value_ = value;
    return pulse;
  }

 private:
  double value_;
  double behind_;
  double ahead_;
  double rate_;
};

}  // namespace tessaryn
