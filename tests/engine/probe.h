// A bare world, and an instance that reports what it is told.
#pragma once

#include <gmock/gmock.h>

#include "engine/world.h"
#include "harness/stand_ins.h"

namespace tessaryn {

// Has four frames, a number that the tests of animation and frame wrapping count on.
inline constexpr Sprite s_square{"s_square", {-10, -10, 10, 10}, 4, {-10, -10, 10, 10}, {}};

// Passes the name of each event it receives to a handler, so that a test can log the events or act
// in the middle of a step.
class Probe : public Instance {
 public:
  using Handler = std::function<void(std::string_view event)>;

  explicit Probe(Handler handler = {}, bool late = false) : Instance(&s_square), tell(std::move(handler)) {
    comes_late = late;
    // Calling an empty std::function throws, so a probe without a handler gets one that does
    // nothing.
    if (!tell) tell = [](std::string_view) {};
  }

  Handler tell;
  // Reads tell when it goes off and not when it is built, so a handler replaced later is the one
  // that is called.
  Alarm alarm{this, [this] { tell("alarm"); }};

 private:
  void on_create() override { tell("create"); }
  void on_answer(const Answer&) override { tell("answer"); }
  void on_begin_step() override { tell("begin"); }
  void on_press() override { tell("press"); }
  void on_press_anywhere() override { tell("press anywhere"); }
  void on_release() override { tell("release"); }
  void on_release_anywhere() override { tell("release anywhere"); }
  void on_step() override { tell("step"); }
  void on_path_end() override { tell("path end"); }
  void on_outside_room() override { tell("outside"); }
  void on_overlaps() override { tell("overlaps"); }
  void on_animation_end() override { tell("animation end"); }
  void on_enter_form() override { tell("form"); }
  void on_destroy() override { tell("destroy"); }
};

// Each test gets a new world, already in a room of 1000 by 500, on which the pointer positions and
// the edges in the tests depend.
class BareWorld : public testing::Test, public StandIns {
 protected:
  BareWorld() { world.enter(room("first")); }

  static Room room(std::string_view name) { return {0, name, {1000, 500}}; }
  void step(int steps = 1) {
    while (steps-- > 0) world.step();
  }
  // Logs the events named, or all, under a label.
  Probe::Handler logger(std::string label = "", std::set<std::string_view> events = {}) {
    // Copies the label and the names, as the handler outlives this call. The names are views, so
    // they must point to text that lasts, such as literals.
    return [=, this](std::string_view event) {
      if (events.empty() || events.contains(event)) log.push_back(label + std::string(event));
    };
  }

  // Declared before the world and so destroyed after it: an instance that reports while the world
  // is torn down still finds the log.
  std::vector<std::string> log;
  World world{ports()};
};

}  // namespace tessaryn
