/*
 * Flies a randomly chosen ship along a path picked by the vortex that sent it. On each step the
 * ship fades in, rocks and grows, and its scale in turn decides its depth and when it starts to
 * brighten. It ends with its path or beyond the room's edges.
 */
#include "screens/menu/alien_hole.h"

#include "assets/sprites/menu.h"
#include "screens/menu/vortex.h"

namespace tessaryn {
namespace {

constexpr int scout_percent = 65;
constexpr std::array other_ships{&s_alien_fast_menu, &s_alien_durable_idle_menu, &s_alien_repair_idle_menu};

constexpr double flight_speed = 5;
constexpr double fade_in = 0.1;
constexpr double first_scale = 0.01;
constexpr double growth = 0.0025;
constexpr double out_scale = 0.06;
constexpr double rocking_angle = 25;
constexpr double rocking_rate = 0.5;
constexpr int darkest = 25;
constexpr int full_color = 230;
constexpr int brightening = 5;
constexpr double outside_margin = 80;
constexpr int unused_starting_path = 4;

}  // namespace

void o_alien_hole::on_create() {
  // A draw of 65 or less gives the basic ship; the rest is shared among the three others.
  sprite = random().integer(1, 100) <= scout_percent ? &s_alien_basic_menu : random().pick(other_ships);
  opacity = 0;
  animation_speed = 0.5;
  speed = hurried(f(flight_speed));
  scale = f(first_scale);
  depth = menu_depth::fliers;
  // Adding nothing still sets the tint, so the ship starts at grey 25.
  brighten(0);

  const double first_tilt = f(random().coin() ? rocking_angle : -rocking_angle);
  rocking = Pulse(-first_tilt, first_tilt, f(rocking_rate)).starting_at(0);
}

void o_alien_hole::sc_set_path(const o_vortex5& parent) {
  // While the vortex is starting, ships given path 4 are dropped at once.
  if (parent.starting && parent.path == unused_starting_path) destroy();
  else fly(parent.paths[parent.path], f(1));
}

void o_alien_hole::on_step() {
  opacity = approach(opacity, 1, fade_in);
  rocking.step();
  angle = rocking.value();
  // Steps of 5 reach 230 after 46 steps. Grey is then 25 + 230 = 255, the most a byte holds, so a
  // change to one of these constants must respect the others.
  if (out && color < full_color) brighten(brightening);

  scale = approach(scale.x, f(1), f(growth));
  depth = menu_depth::fliers - approach_depth * scale.x / f(1);
  if (at_least(scale.x, hurried(f(out_scale)))) out = true;
}

void o_alien_hole::brighten(int by) {
  color += by;
  const auto grey = static_cast<std::uint8_t>(darkest + color);
  tint = {grey, grey, grey};
}

void o_alien_hole::on_outside_room() {
  const double margin = f(outside_margin);
  // The lower edge is not tested, so a ship below the room lives on until its path ends.
  if (position.y < -margin || position.x < -margin || position.x > room_size().x + margin) destroy();
}

}  // namespace tessaryn
