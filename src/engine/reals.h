// Rules add 0.1 ten times and ask whether they have reached 1. Accumulated values are compared, rounded
// and counted with only through these helpers, which also take any number that a save file can hold.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

namespace tessaryn {

inline constexpr double tolerance = 1e-5;

constexpr bool at_least(double value, double bound) { return value >= bound - tolerance; }
constexpr bool at_most(double value, double bound) { return value <= bound + tolerance; }
constexpr bool above(double value, double bound) { return !at_most(value, bound); }
constexpr bool below(double value, double bound) { return !at_least(value, bound); }
constexpr bool same(double a, double b) { return at_least(a, b) && at_most(a, b); }

// To the nearest whole number; halves go up.
inline double rounded(double value) { return std::floor(value + 0.5 + tolerance); }

// Rounded, and kept within a billion either way so that sums of two still fit an int.
inline int to_int(double value) {
  constexpr double limit = 1e9;
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp(rounded(value), -limit, limit));
}

// One step of `rate` from `value` to `goal`, landing on it exactly.
constexpr double approach(double value, double goal, double rate) {
  if (below(value + rate, goal)) return value + rate;
  if (above(value - rate, goal)) return value - rate;
  return goal;
}

// As shown to the player: "12", "0.5", and a short exponent form for the absurdly large.
std::string number_text(double value);

}  // namespace tessaryn
