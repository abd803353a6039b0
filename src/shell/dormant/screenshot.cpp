/*
 * Draws the world once into an offscreen image, then deactivates everything but the camera object
 * and shows that image instead. Whether `surf` holds an image is the frozen state itself.
 */
#include "shell/dormant/screenshot.h"

namespace tessaryn {
namespace {

constexpr Vec2 picture_size{1136, 640};  // in the display's pixels
constexpr int clicks_to_thaw = 3;
constexpr double trigger_reach = 2;

}  // namespace

void o_screenshot::sc_snapshot() {
  surf.emplace(world().ports.canvas, world().view(0).area.size());
  // The picture is taken now: what is inactive is no longer drawn.
  world().view_target = &*surf;
  world().draw();
  world().view_target = nullptr;
  world().view(0).visible = false;

  // The camera object must stay active, since it counts the presses that thaw the game.
  for (Instance& instance : all<Instance>()) instance.set_active(instance.is<o_screenshot>());
  persistent = true;
}

void o_screenshot::on_press_anywhere() {
  if (frozen() && ++clicks == clicks_to_thaw) thaw();
}

// A new room brings a new view.
void o_screenshot::on_step() { world().view(0).visible = !frozen(); }

void o_screenshot::thaw() {
  // `on_destroy` comes here too, and without a picture it must not wake instances or show the
  // view.
  if (!frozen()) return;
  surf.reset();
  clicks = 0;
  persistent = false;
  world().activate_all();
  world().view(0).visible = true;
}

void o_screenshot::draw_overlay(Painter& painter) const {
  // `surf` is already set while the snapshot is drawn, so this test keeps the picture from being
  // painted into itself.
  if (!frozen() || world().view_target) return;
  const Vec2 room_per_pixel = room_size() / world().ports.device.display_size();
  painter.image(*surf, Rect::at({}, picture_size * std::max(room_per_pixel.x, room_per_pixel.y)));
}

void o_snapshot::on_step() {
  auto* camera = first<o_screenshot>();
  if (camera && !camera->frozen() && box_distance(input().pointer().position) <= trigger_reach) {
    camera->sc_snapshot();
  }
}

}  // namespace tessaryn
