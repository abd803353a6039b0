// Turns SDL's events into the program's. The mouse and the fingers share the five touch points: a new
// finger takes the lowest that is free, and the mouse acts as point 0 while no finger holds that.
#pragma once

#include <SDL_events.h>

#include <array>
#include <functional>
#include <optional>

#include "engine/ports/program.h"

namespace tessaryn {

class InputTranslator {
 public:
  // `place_on_screen` takes a place in the window, both as fractions.
  InputTranslator(Program& program, std::function<Vec2(Vec2)> place_on_screen)
      : program_(program), place_on_screen_(std::move(place_on_screen)) {}

  void translate(const SDL_Event& event, Vec2 window_size);

 private:
  // A finger of some touch device, or the mouse.
  struct Holder {
    SDL_TouchID device;
    SDL_FingerID finger;

    friend bool operator==(Holder, Holder) = default;
  };
  static constexpr Holder mouse{SDL_MOUSE_TOUCHID, 0};

  struct Point {
    std::optional<Holder> holder;
    Vec2 place;
  };

  void mouse_moved(const SDL_MouseMotionEvent& event, Vec2 window_size);
  void mouse_button(const SDL_MouseButtonEvent& event, Vec2 window_size);
  void finger(const SDL_TouchFingerEvent& event);
  void key(const SDL_KeyboardEvent& event);
  void lose_focus();

  std::optional<int> point_held_by(std::optional<Holder> holder) const;
  void press(int point, Holder holder, Vec2 place);
  void move(int point, Vec2 place);
  void release(int point, Vec2 place);

  Program& program_;
  std::function<Vec2(Vec2)> place_on_screen_;
  std::array<Point, touch_point_count> points_;
};

}  // namespace tessaryn
