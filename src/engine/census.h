// The questions that can be asked about who is in the room. The world and every instance answer them
// alike; each includes the kind's descendants and leaves out the destroyed.
#pragma once

#include <limits>

#include "engine/geometry.h"
#include "engine/population.h"

namespace tessaryn {

// `Asker` supplies `population()`.
template <class Asker>
class Census {
 public:
  template <class T>
  Members<T> all() const {
    return static_cast<const Asker*>(this)->population().template all<T>();
  }

  // The earliest created that passes the test, or null.
  template <class T, class Test>
  T* first(Test test) const {
    for (T& member : all<T>()) {
      if (test(member)) return &member;
    }
    return nullptr;
  }

  template <class T>
  T* first() const {
    return first<T>([](T&) { return true; });
  }

  // Counted from 0.
  template <class T>
  T* nth(int n) const {
    return first<T>([&](T&) { return n-- == 0; });
  }

  // Whether there is a member of any of these kinds.
  template <class... Kinds>
  bool exists() const {
    return (first<Kinds>() || ...);
  }

  template <class T>
  int count() const {
    int members = 0;
    for ([[maybe_unused]] T& member : all<T>()) ++members;
    return members;
  }

  // By position; null when there is none.
  template <class T>
  T* nearest(Vec2 point) const {
    T* best = nullptr;
    double least = std::numeric_limits<double>::infinity();
    for (T& member : all<T>()) {
      const Vec2 gap = member.position - point;
      if (const double squared = gap.x * gap.x + gap.y * gap.y; squared < least) {
        least = squared;
        best = &member;
      }
    }
    return best;
  }

  // The earliest created whose outline holds the point, or null.
  template <class T>
  T* covering(Vec2 point) const {
    return first<T>([&](T& member) { return member.covers(point); });
  }

  template <class T>
  void destroy_all() const {
    for (T& member : all<T>()) member.destroy();
  }
};

}  // namespace tessaryn
