/*
 * Takes a population of instances through steps, frames and changes of room. A step is a fixed row
 * of phases, most of them passes of for_each; sweeping, quitting and a room asked for with go_to
 * wait until the last phase is over. Entering a room swaps whole populations, and drawing walks
 * the present, visible instances by depth.
 */
#include "engine/world.h"

#include <algorithm>
#include <utility>

namespace tessaryn {

World::World(const Ports& outside) : ports(outside) {}

// One phase of a step. Those created meanwhile join at the next phase.
template <class Handler>
void World::for_each(Handler handler) {
  const Population::Instances& instances = population_.instances();
  // One list serves every pass, so a handler must not start a pass of its own.
  latecomers_.clear();
  // An index stays good if a handler creates an instance and the list grows; an iterator might
  // not.
  for (std::size_t i = 0, count = instances.size(); i < count; ++i) {
    Instance& instance = *instances[i];
    if (instance.comes_late) latecomers_.push_back(&instance);
    else if (instance.present_) handler(instance);
  }
  for (Instance* instance : latecomers_) {
    // Asked only now, since handlers that ran before may have changed it.
    if (instance->present_) handler(*instance);
  }
}

void World::step() {
  if (ended_) return;
  ++step_number_;
  input.begin_step(room_);
  for (ParticleSystem* particles : {&particle_system, &effects.front, &effects.back}) particles->step();

  for (const Answer& answer : ports.advertising.take_answers()) {
    for_each([&](Instance& instance) { instance.on_answer(answer); });
  }
  for_each([](Instance& instance) { instance.on_begin_step(); });
  for_each([](Instance& instance) { instance.count_alarms_down(); });
  tell_of_pointer();
  for_each([](Instance& instance) { instance.on_step(); });
  for_each([](Instance& instance) { instance.move(); });
  tell_of_leaving_room();
  for_each([](Instance& instance) { instance.on_overlaps(); });
  for_each([](Instance& instance) { instance.animate(); });

  if (std::exchange(sweep_due_, false)) population_.sweep();
  // Quitting wins over a change of room: the next room is then never entered.
  if (quit_due_) end();
  else if (next_room_) enter(*std::exchange(next_room_, std::nullopt));
}

void World::tell_of_pointer() {
  const Pointer& pointer = input.pointer();
  if (pointer.pressed) {
    for_each([&](Instance& instance) {
      if (instance.covers(pointer.position)) instance.on_press();
    });
    for_each([](Instance& instance) { instance.on_press_anywhere(); });
  }
  if (pointer.released) {
    for_each([&](Instance& instance) {
      if (instance.covers(pointer.position)) instance.on_release();
    });
    for_each([](Instance& instance) { instance.on_release_anywhere(); });
  }
}

void World::tell_of_leaving_room() {
  const Rect room = Rect::at({}, room_.size);
  for_each([&](Instance& instance) {
    // Told again in every step spent outside, not once on crossing the edge.
    if (!room.contains(instance.position) && !room.overlaps(instance.box())) instance.on_outside_room();
  });
}

void World::end() {
  // A second call does nothing, so on_game_end goes out once.
  if (std::exchange(ended_, true)) return;
  for_each([](Instance& instance) { instance.on_game_end(); });
}

void World::enter(Room next) {
  Population arriving;
  if (auto kept = preserved_.extract(next.name)) {
    next = std::move(kept.mapped().room);
    arriving = std::move(kept.mapped().population);
  }
  population_.sweep();
  // Before the room is preserved, or the persistent instances would stay behind in it.
  population_.move_persistent_to(arriving);
  if (room_.preserved) {
    // The map keeps only this view, so the characters of a preserved room's name must outlive it.
    const std::string_view name = room_.name;
    preserved_.insert_or_assign(name, PreservedRoom{std::move(room_), std::move(population_)});
  }
  room_ = std::move(next);
  population_ = std::move(arriving);
  // A go_to made by an on_create below comes after this and holds until the next step ends.
  next_room_.reset();
  for (ParticleSystem* particles : {&particle_system, &effects.front, &effects.back}) particles->clear();

  for (SpriteSet set : room_.sprites) {
    for (const Sprite* sprite : set) ports.canvas.warm(*sprite);
  }
  for (const Font* font : room_.fonts) ports.canvas.warm(*font);

  std::vector<Instance*> placed;
  // The list is emptied, so a preserved room brings none back on return and its instances are not
  // created twice.
  for (auto& instance : std::exchange(room_.placed, {})) placed.push_back(&admit(std::move(instance)));
  for (Instance* instance : placed) {
    if (instance->present_) instance->on_create();
  }
}

Instance& World::admit(std::unique_ptr<Instance> instance) {
  Instance& admitted = *instance;
  admitted.world_ = this;
  // The address of the member, which stays right when enter moves another population into it.
  admitted.population_ = &population_;
  population_.add(std::move(instance));
  return admitted;
}

void World::activate_all() {
  for (const auto& instance : population_.instances()) instance->set_active(true);
}

void World::draw() {
  std::vector<const Instance*> by_depth;
  for (const auto& instance : population_.instances()) {
    if (instance->present_ && instance->visible) by_depth.push_back(instance.get());
  }
  // Greatest depth first, so smaller depths are painted over it; equal depths keep the
  // population's order.
  std::ranges::stable_sort(by_depth, std::greater{}, &Instance::depth);

  // With dice of their own, frames take no rolls from random.
  Painter painter(ports.canvas, drawing_dice_);
  ports.canvas.begin_frame(room_.size, room_.background);
  for (const View& view : room_.views) {
    if (!view.visible) continue;
    painter.look_through(view);
    if (view_target && &view == &room_.views[0]) {
      painter.paint_into(*view_target, view.area.corner(), [&] { draw_room(painter, by_depth); });
    } else {
      draw_room(painter, by_depth);
    }
  }
  const Rect screen = Rect::at({}, room_.size);
  // Overlays and adverts are laid out on the screen, whatever the room's views show, and come once
  // after all views.
  painter.look_through({.area = screen, .port = screen});
  for (const Instance* instance : by_depth) instance->draw_overlay(painter);
  ports.advertising.draw_over(painter, room_.size);
  ports.canvas.end_frame();
}

void World::draw_room(Painter& painter, const std::vector<const Instance*>& by_depth) {
  std::array systems{&effects.back, &particle_system, &effects.front};
  std::ranges::stable_sort(systems, std::greater{}, &ParticleSystem::depth);

  auto system = systems.begin();
  for (const Instance* instance : by_depth) {
    // A system goes in front of instances of its own depth: with instances at 10 and 0 and a
    // system at 10, it is drawn between them.
    for (; system != systems.end() && (*system)->depth > instance->depth; ++system) (*system)->draw(painter);
    instance->draw(painter);
  }
  for (; system != systems.end(); ++system) (*system)->draw(painter);
}

}  // namespace tessaryn
