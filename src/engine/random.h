// A stream of dice rolls that is the same on every machine for the same seed.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace tessaryn {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  // Both ends included.
  int integer(int low, int high);
  // A whole number between two bounds that need not be whole.
  int whole(double low, double high);
  double real(double low, double high);
  bool coin() { return integer(0, 1) == 1; }

  template <class Choices>
  decltype(auto) pick(const Choices& choices) {
    return std::data(choices)[integer(0, static_cast<int>(std::size(choices)) - 1)];
  }
  template <class T>
  T pick(std::initializer_list<T> choices) {
    return pick<std::initializer_list<T>>(choices);
  }

  std::uint64_t bits();

 private:
  std::uint64_t state_;
};

}  // namespace tessaryn
