// What the platform's frame loop drives, and the input that it hands over.
#pragma once

#include <variant>

#include "engine/geometry.h"

namespace tessaryn {

inline constexpr int steps_per_second = 60;
// Touch point 0, the first pointer, is the mouse or the first finger.
inline constexpr int touch_point_count = 5;

enum class Key { back, left, right, up, down };

// Places are fractions of the screen: (0, 0) is its top left corner and (1, 1) its bottom right.
struct PointerMoved {
  int point = 0;
  Vec2 place;
};
struct PointerPressed {
  int point = 0;
  Vec2 place;
};
struct PointerReleased {
  int point = 0;
  Vec2 place;
};
struct WheelTurned {
  int notches = 0;  // positive away from the player
};
struct KeyPressed {
  Key key;
};
struct KeyReleased {
  Key key;
};
// The game has lost the player's attention: another window or application is in front.
struct Suspended {};

using InputEvent = std::variant<PointerMoved, PointerPressed, PointerReleased, WheelTurned, KeyPressed,
                                KeyReleased, Suspended>;

class Program {
 public:
  virtual ~Program() = default;

  virtual void receive(const InputEvent& event) = 0;
  virtual void step() = 0;
  virtual void draw() = 0;
  // Runs the game-end handlers, once.
  virtual void end() = 0;
  virtual bool ended() const = 0;
};

}  // namespace tessaryn
