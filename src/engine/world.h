// The running game as the engine sees it: one room at a time, its instances, and the order in which a
// step tells them of its events. docs/architecture.md has that order on one page.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/effects.h"
#include "engine/input.h"
#include "engine/painter.h"
#include "engine/ports/ports.h"
#include "engine/ports/program.h"
#include "engine/room.h"

namespace tessaryn {

class World : public Program, public Census<World> {
 public:
  explicit World(const Ports& outside);

  const Ports ports;
  Input input;
  Random random;
  ParticleSystem particle_system{0};
  Effects effects;

  // While set, view 0 is drawn into this image and not onto the screen.
  const OffscreenImage* view_target = nullptr;

  void receive(const InputEvent& event) override { input.receive(event); }
  void step() override;
  void draw() override;
  void end() override;
  bool ended() const override { return ended_; }

  // The program ends when this step does.
  void quit() { quit_due_ = true; }
  void reseed() { random = Random(ports.device.entropy()); }
  std::int64_t step_number() const { return step_number_; }

  Room& room() { return room_; }
  const Room& room() const { return room_; }
  View& view(int number) { return room_.views.at(number); }
  // The room changes when this step ends. A preserved room of the same name is entered in its place.
  void go_to(Room next) { next_room_ = std::move(next); }
  // Only between steps.
  void enter(Room next);

  const Population& population() const { return population_; }
  // Unlike the queries, this also reaches the inactive.
  void activate_all();

  template <class T, class... Arguments>
  T& create(Vec2 at, Arguments&&... arguments) {
    auto made = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    made->position = at;
    Instance& instance = admit(std::move(made));
    instance.on_create();
    return static_cast<T&>(instance);
  }

 private:
  friend class Instance;

  struct PreservedRoom {
    Room room;
    Population population;
  };

  Instance& admit(std::unique_ptr<Instance> instance);
  template <class Handler>
  void for_each(Handler handler);
  void tell_of_pointer();
  void tell_of_leaving_room();
  void draw_room(Painter& painter, const std::vector<const Instance*>& by_depth);

  Room room_;
  Population population_;
  std::optional<Room> next_room_;
  std::map<std::string_view, PreservedRoom> preserved_;
  std::vector<Instance*> latecomers_;
  Random drawing_dice_;
  std::int64_t step_number_ = 0;
  bool sweep_due_ = false;
  bool quit_due_ = false;
  bool ended_ = false;
};

template <class T, class... Arguments>
T& Instance::create(Vec2 at, Arguments&&... arguments) const {
  return world_->create<T>(at, std::forward<Arguments>(arguments)...);
}

}  // namespace tessaryn
