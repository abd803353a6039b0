/*
 * Collects events as they arrive and releases them step by step. Each pointer and key has its own
 * queue, which receive fills and begin_step drains up to the first real change of its switch. What
 * is left waits for the next step. The wheel and the suspension have no queue: they gather in a
 * waiting value that the step takes and resets.
 */
#include "engine/input.h"

#include <algorithm>
#include <utility>

#include "engine/room.h"

namespace tessaryn {
namespace {

// Inherits the call operator of each lambda, so that std::visit picks the one for the event's
// type.
template <class... Cases>
struct Overloaded : Cases... {
  using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

// False when the switch already stood that way.
bool flip(Switch& state, bool down) {
  // A repeated press of a held key ends here, and the loops in begin_step go on to the next entry.
  if (state.held == down) return false;
  state = {.held = down, .pressed = down, .released = !down};
  return true;
}

}  // namespace

void Input::receive(const InputEvent& event) {
  std::visit(Overloaded{
                 [&](const PointerMoved& e) {
                   queue(e.point, {e.place, std::nullopt});
                 },
                 [&](const PointerPressed& e) {
                   queue(e.point, {e.place, true});
                 },
                 [&](const PointerReleased& e) {
                   queue(e.point, {e.place, false});
                 },
                 [&](const WheelTurned& e) { wheel_waiting_ += e.notches; },
                 [&](const KeyPressed& e) { keys_[static_cast<int>(e.key)].waiting.push_back(true); },
                 [&](const KeyReleased& e) { keys_[static_cast<int>(e.key)].waiting.push_back(false); },
                 [&](const Suspended&) { suspension_waiting_ = true; },
             },
             event);
}

void Input::queue(int point, Change change) {
  // Events of a pointer beyond the tracked ones are dropped.
  if (point < 0 || point >= touch_point_count) return;
  change.place = {std::clamp(change.place.x, 0.0, 1.0), std::clamp(change.place.y, 0.0, 1.0)};
  points_[point].waiting.push_back(change);
}

void Input::begin_step(const Room& room) {
  for (Point& point : points_) {
    point.state.pressed = point.state.released = false;
    // Moves are consumed until a switch flips, and the entry that flipped it is removed too. With
    // move, press, move, release waiting, one step takes the first two and the next step the rest.
    for (bool flipped = false; !flipped && !point.waiting.empty(); point.waiting.pop_front()) {
      const Change& change = point.waiting.front();
      point.place = change.place;
      flipped = change.down && flip(point.state, *change.down);
    }
    // Worked out even when nothing was waiting: a pointer at rest gets a new room position when
    // the view beneath it moves.
    const Vec2 on_screen = point.place * room.size;
    point.state.position = room.view_under(on_screen).to_room(on_screen);
  }
  for (KeyTrack& key : keys_) {
    key.state.pressed = key.state.released = false;
    for (bool flipped = false; !flipped && !key.waiting.empty(); key.waiting.pop_front()) {
      flipped = flip(key.state, key.waiting.front());
    }
  }
  wheel_ = std::exchange(wheel_waiting_, 0);
  suspended_ = std::exchange(suspension_waiting_, false);
}

bool Input::any_key_held() const {
  return std::ranges::any_of(keys_, [](const KeyTrack& key) { return key.state.held; });
}

// Clears the press but leaves the key held.
bool Input::take(Key key) { return std::exchange(keys_[static_cast<int>(key)].state.pressed, false); }

}  // namespace tessaryn
