// A panel that rises from below the room, rests, and sinks again, carrying its buttons with it.
#pragma once

#include <vector>

#include "engine/world.h"

namespace tessaryn {

// `Base` is the kind of instance that the panel is.
template <class Base>
class SlidingPanel : public Base {
 public:
  using Base::Base;

  bool at_rest() const { return slide_speed == 0; }
  bool rising() const { return slide_speed < 0; }
  bool sinking() const { return slide_speed > 0; }

  void rise(double speed) { slide(-speed); }
  void sink(double speed) { slide(speed); }

 protected:
  // A rising panel stops once its centre is at or above this y; it does not snap to it.
  virtual double rest_line() const = 0;
  virtual void on_rest() {}
  // The panel has sunk wholly below the room.
  virtual void on_sunk() { this->destroy(); }

  // Makes a part that is drawn in front of the panel, moves with it and ends with it.
  template <class T, class... Arguments>
  T& attach(Vec2 offset, Arguments&&... arguments) {
    T& part = this->template create<T>(this->position + offset, std::forward<Arguments>(arguments)...);
    part.depth = this->depth - 1;
    part.set_velocity({0, slide_speed});
    parts.emplace_back(part);
    return part;
  }

  void on_step() override {
    if (rising() && at_most(this->position.y, rest_line())) {
      slide(0);
      on_rest();
    } else if (sinking() && this->position.y > this->room_size().y + this->size().y / 2) {
      on_sunk();
    }
  }

  void on_destroy() override {
    for (const Handle<Instance>& part : parts) {
      if (part) part->destroy();
    }
  }

 private:
  void slide(double speed) {
    slide_speed = speed;
    this->set_velocity({0, speed});
    for (const Handle<Instance>& part : parts) {
      if (part) part->set_velocity({0, speed});
    }
  }

  double slide_speed = 0;
  std::vector<Handle<Instance>> parts;
};

}  // namespace tessaryn
