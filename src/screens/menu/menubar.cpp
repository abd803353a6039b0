/*
 * Slides the bar leftward until only its overhang is past the right edge, then halts what was
 * sliding with it. Creation also sets the particle depth and starts the clouds, for which an
 * o_earth must already be in the room. On each twelfth step the bar tries to place one sparkle per
 * o_star, unless the settings or a closing transition forbid it.
 */
#include "screens/menu/menubar.h"

#include "assets/sprites/menu.h"
#include "screens/menu/buttons.h"
#include "screens/menu/depths.h"
#include "screens/menu/earth.h"
#include "shell/sparks.h"
#include "shell/transitions.h"

namespace tessaryn {
namespace {

constexpr Vec2 logo_offset{0, 10};
constexpr int sparkle_interval = 12;
constexpr double sparkle_reach = 1980;
constexpr int tries_for_a_free_point = 20;

}  // namespace

o_star::o_star() : GameObject(&s_main_spark) { visible = false; }

o_menubar::o_menubar() : GameObject(&s_menubar) { depth = menu_depth::bar; }

void o_menubar::on_create() {
  game().passed_logo = true;
  scale = f(1);
  set_velocity(f(-slide_speed, 0));
  world().particle_system.depth = menu_depth::sparkles;
  if (const auto* earth = first<o_earth>()) o_clouds::gather(*this, earth->position);
}

void o_menubar::on_step() {
  // With an overhang of 100, a bar 1000 wide in a room 1920 wide stops once its centre is at 1520
  // or less. arrive() zeroes the speed, so this happens once.
  if (speed > 0 && at_most(position.x, room_size().x - size().x / 2 + f(overhang))) arrive();

  if (++step_count % sparkle_interval != 0 || !sky_sparkles()) return;
  for (o_star& star : all<o_star>()) {
    if (const auto point = free_point(star)) sc_star_sparkle(*point, random().coin());
  }
}

void o_menubar::arrive() {
  for (Instance& instance : all<Instance>()) {
    // Only the sideways part is dropped, so the clouds keep sinking; a vertical remainder close to
    // zero becomes exactly 0.
    const double falling = instance.velocity().y;
    if (!instance.on_path()) instance.set_velocity({0, same(falling, 0) ? 0 : falling});
  }
  audio().stop(sd_ui_panel_loop);
}

bool o_menubar::sky_sparkles() const { return !settings_open(*this) && !exists<o_transition_out>(); }

std::optional<Vec2> o_menubar::free_point(o_star& star) const {
  const Vec2 home = star.position;
  std::optional<Vec2> found;
  for (int tries = 0; tries < tries_for_a_free_point && !found; ++tries) {
    // The marker itself is moved, because touches() tests it where it stands. It goes back home
    // afterwards, also when all twenty tries fail and the result is empty.
    star.position.x = random().whole(0, f(sparkle_reach));
    star.position.y = random().whole(0, room_size().y);
    if (!first<Instance>([&](const Instance& other) { return star.touches(other); })) found = star.position;
  }
  star.position = home;
  return found;
}

void o_menubar::sc_star_sparkle(Vec2 at, bool big) const {
  world().particle_system.emit(big ? spark_main_big : spark_main, at);
}

void o_menubar::draw(Painter& painter) const {
  draw_self(painter);
  painter.sprite(s_menu_logo, position + f(logo_offset), {.scale = scale});
}

}  // namespace tessaryn
