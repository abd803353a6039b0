// The whole game without a window, worked from outside as a player would: for tests, the test player
// and the benchmarks.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "harness/stand_ins.h"
#include "shell/game.h"

namespace tessaryn {

class HouseAdvertising;
class OffscreenDisplay;

// A display for each screen-shape class.
inline constexpr Vec2 display_43{2048, 1536};
inline constexpr Vec2 display_169{2880, 1800};
inline constexpr Vec2 display_169_m{1920, 1080};
inline constexpr std::array every_display{display_43, display_169, display_169_m};

struct RigOptions {
  // Entered straight from the logo room, without the roads between.
  Screen screen = Screen::logo;
  Vec2 display = display_43;
  SaveValues save{};
  std::uint64_t seed = 1;
  OperatingSystem system = OperatingSystem::linux_desktop;
  // Draws with the real renderer, for `screenshot`, and records no drawing.
  bool real_renderer = false;
  // The game's own advertising client, in place of the scripted `advertising`.
  bool real_adverts = false;
  // Plays the sounds in place of the recording `mixer`.
  Mixer* mixer = nullptr;
};

// A save file in which every first-sight card has been seen, and which also holds `more`.
SaveValues veteran_save(SaveValues more = {});

class Rig : public StandIns {
 public:
  explicit Rig(const RigOptions& options = {});
  ~Rig();

 private:
  std::unique_ptr<OffscreenDisplay> display_;
  std::unique_ptr<HouseAdvertising> adverts_;
  std::unique_ptr<Program> advert_layer_;
  Ports chosen_ports(const RigOptions& options);

 public:
  Game game;
  std::function<void()> after_step;

  // What a player's input goes to: the game, behind its adverts if those are real.
  Program& program() { return advert_layer_ ? *advert_layer_ : game; }
  bool advert_covers_screen() const;

  void enter(Screen screen) { game.enter(game.room_of(screen)); }
  void step(int steps = 1);
  // The number of steps that it took, or -1 when `limit` were not enough.
  template <class Condition>
  int step_until(Condition done, int limit = 2000) {
    for (int steps = 0; steps <= limit; ++steps, step()) {
      if (done()) return steps;
    }
    return -1;
  }
  int step_until_in(Screen screen) {
    return step_until([&] { return game.screen() == screen; });
  }

  // Points are in the room, and are touched where the topmost view that holds them shows them.
  // Each of these takes one step, and a tap two.
  void move(Vec2 point, int finger = 0);
  void press(Vec2 point, int finger = 0);
  void release(Vec2 point, int finger = 0);
  void tap(Vec2 point, int finger = 0);
  void drag(Vec2 from, Vec2 to, int steps = 10);
  void hit(Key key);
  // Where a point of the room is on the screen, for `Program::receive`.
  Vec2 place_of(Vec2 point) const;

  // The first of its kind, which must exist.
  template <class T>
  T& the() const {
    if (T* instance = game.first<T>()) return *instance;
    throw std::logic_error(std::string("no instance of ") + typeid(T).name());
  }
  template <class T>
  void tap() {
    tap(the<T>().box().centre());
  }

  // Draws a frame and gives its calls.
  const RecordingCanvas& frame();
  // These two need the real renderer.
  const OffscreenDisplay& display() const;
  void screenshot(const std::string& png_path);
  // The value in the save file, 0 if there is none.
  double saved(std::string_view key) const { return storage.read(save_section, key).value_or(0); }
};

}  // namespace tessaryn
