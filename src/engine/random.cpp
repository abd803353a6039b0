/*
 * Every roll comes from bits, which moves the one state on, so the order of calls decides what
 * each gets.
 */
#include "engine/random.h"

#include "engine/reals.h"

namespace tessaryn {

// SplitMix64.
std::uint64_t Random::bits() {
  std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

int Random::integer(int low, int high) {
  if (high <= low) return low;
  // Counted in 64 bits, because the full range of int has 2^32 choices.
  const auto choices = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
  return static_cast<int>(low + static_cast<std::int64_t>(bits() % choices));
}

// From 0.5 to 3.2 it rolls 1, 2 or 3.
int Random::whole(double low, double high) {
  return integer(to_int(std::ceil(low - tolerance)), to_int(std::floor(high + tolerance)));
}

double Random::real(double low, double high) {
  return low + (high - low) * static_cast<double>(bits() >> 11) * 0x1p-53;
}

}  // namespace tessaryn
