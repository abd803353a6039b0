// The pointers, the wheel and the keys as one step sees them.
//
// Events queue up between steps, and each pointer or key changes at most once a step: a press and a
// release that arrive within one frame are given in two steps, so a quick tap is never lost.
#pragma once

#include <array>
#include <deque>
#include <optional>

#include "engine/ports/program.h"

namespace tessaryn {

struct Room;

struct Switch {
  bool held = false;
  bool pressed = false;   // in this step
  bool released = false;  // in this step
};

struct Pointer : Switch {
  Vec2 position;  // in the room; it stays where the pointer last was
};

class Input {
 public:
  void receive(const InputEvent& event);
  void begin_step(const Room& room);

  // The mouse or the first finger.
  const Pointer& pointer() const { return touch(0); }
  const Pointer& touch(int point) const { return points_.at(point).state; }
  int wheel() const { return wheel_; }
  bool suspended() const { return suspended_; }

  bool pressed(Key key) const { return key_state(key).pressed; }
  bool held(Key key) const { return key_state(key).held; }
  bool any_key_held() const;
  // Like `pressed`, but those who ask later in the step are told no.
  bool take(Key key);

 private:
  struct Change {
    Vec2 place;
    std::optional<bool> down;  // nothing for a mere move
  };
  struct Point {
    Pointer state;
    Vec2 place;
    std::deque<Change> waiting;
  };
  struct KeyTrack {
    Switch state;
    std::deque<bool> waiting;
  };

  const Switch& key_state(Key key) const { return keys_[static_cast<int>(key)].state; }
  void queue(int point, Change change);

  std::array<Point, touch_point_count> points_;
  std::array<KeyTrack, static_cast<int>(Key::down) + 1> keys_;
  int wheel_ = 0;
  int wheel_waiting_ = 0;
  bool suspended_ = false;
  bool suspension_waiting_ = false;
};

}  // namespace tessaryn
