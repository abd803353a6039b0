// A figure that runs after a balance in even steps. The balance display has no use for it: it shows every
// change at once.
#pragma once

#include <cmath>

#include "engine/reals.h"

namespace tessaryn {

// How far the figure moves in one step; a greater difference takes more steps.
inline double sc_bank_adjust(double difference) {
  const double size = std::abs(difference);
  if (size >= 100) return difference / 30;
  if (size >= 75) return difference / 25;
  if (size >= 50) return difference / 20;
  return difference / (size >= 25 ? 15 : 10);
}

struct CountedBalance {
  double value = 0;
  double difference = 0;  // what the present run set out to cover; 0 starts a new one

  void step(double balance) {
    if (same(value, balance)) {
      difference = 0;
      return;
    }
    if (difference == 0) difference = balance - value;
    value += sc_bank_adjust(difference);
  }
};

}  // namespace tessaryn
