/*
 * Stands the game on recording or real ports and turns points of the room into the input a player
 * would give. The constructor picks the ports, builds the game on them and takes one step before
 * it enters another screen. Each input is handed over first and takes effect in the steps that
 * follow.
 */
#include "harness/rig.h"

#include "content/rooms.h"
#include "platform/advert_layer.h"
#include "platform/offscreen_display.h"

namespace tessaryn {

SaveValues veteran_save(SaveValues more) {
  // An emplace leaves a key that is already there, so a caller's own value wins: {"TutorialA0", 0}
  // stays 0.
  for (int i = 0; i < total_aliens; ++i) more.emplace("TutorialA" + std::to_string(i), 1);
  for (int i = 0; i < total_boosters; ++i) more.emplace("TutorialB" + std::to_string(i), 1);
  more.emplace("TutorialB15", 1);  // the booster capsule's card
  return more;
}

// The ports are chosen while `game` is being built. The members that this fills are declared
// before `game`, so they already exist then and outlive it.
Rig::Rig(const RigOptions& options) : game(chosen_ports(options), furnish) {
  if (adverts_) advert_layer_ = std::make_unique<AdvertLayer>(game, *adverts_);
  step();
  if (options.screen != Screen::logo) enter(options.screen);
}

// Defined here because the header only names the classes its pointers own, and deleting them needs
// the full types.
Rig::~Rig() = default;

Ports Rig::chosen_ports(const RigOptions& options) {
  storage.values = options.save;
  device.display = options.display;
  device.system = options.system;
  device.seeds = Random(options.seed);
  if (options.real_renderer) display_ = std::make_unique<OffscreenDisplay>(options.display);
  Canvas& screen = display_ ? display_->canvas() : canvas;
  if (options.real_adverts) adverts_ = std::make_unique<HouseAdvertising>(screen, device);
  Advertising& client = adverts_ ? static_cast<Advertising&>(*adverts_) : advertising;
  Mixer& speakers = options.mixer ? *options.mixer : mixer;
  return {screen, speakers, storage, device, client, services, services, services};
}

bool Rig::advert_covers_screen() const { return adverts_ && adverts_->covers_screen(); }

void Rig::step(int steps) {
  for (int i = 0; i < steps; ++i) {
    program().step();
    if (after_step) after_step();
  }
}

Vec2 Rig::place_of(Vec2 point) const {
  const Room& room = game.room();
  const View* showing = &room.views[0];
  for (const View& view : room.views) {
    // Later views replace earlier ones, and view 0 serves when no visible view holds the point.
    if (view.visible && view.area.contains(point)) showing = &view;
  }
  return showing->to_screen(point) / room.size;
}

void Rig::move(Vec2 point, int finger) {
  program().receive(PointerMoved{finger, place_of(point)});
  step();
}

void Rig::press(Vec2 point, int finger) {
  program().receive(PointerPressed{finger, place_of(point)});
  step();
}

void Rig::release(Vec2 point, int finger) {
  program().receive(PointerReleased{finger, place_of(point)});
  step();
}

void Rig::tap(Vec2 point, int finger) {
  // Worked out once, so press and release share one place, with no step between them.
  const Vec2 place = place_of(point);
  program().receive(PointerPressed{finger, place});
  program().receive(PointerReleased{finger, place});
  step(2);
}

void Rig::drag(Vec2 from, Vec2 to, int steps) {
  press(from);
  // Multiplies before dividing: from 0 to 100 in 10 steps it visits 10, 20 and so on up to exactly
  // 100.
  for (int i = 1; i <= steps; ++i) move(from + (to - from) * i / steps);
  release(to);
}

void Rig::hit(Key key) {
  program().receive(KeyPressed{key});
  program().receive(KeyReleased{key});
  step(2);
}

const RecordingCanvas& Rig::frame() {
  game.draw();
  return canvas;
}

const OffscreenDisplay& Rig::display() const {
  if (!display_) throw std::logic_error("this needs the real renderer");
  return *display_;
}

void Rig::screenshot(const std::string& png_path) {
  game.draw();
  display().save_png(png_path);
}

}  // namespace tessaryn
