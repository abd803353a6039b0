/*
 * Runs an alien and a soldier across the room at one shared pace, so the distance between them
 * holds. The alien creates the soldier and kicks up puffs of dust as it goes; the soldier draws
 * his gun's flash and, once past the far edge, removes the alien and then himself.
 */
#include "battle/interludes/chase.h"

#include "assets/sprites/interludes.h"
#include "assets/sprites/loading.h"
#include "battle/base_fittings.h"
#include "boosters/booster.h"

namespace tessaryn {
namespace {

constexpr double running_speed = 3;
constexpr double wide_room_haste = 1.22;
constexpr double head_start = 240;
constexpr double soldier_lift = 80;  // his origin is at his gun
constexpr double exit_margin = 166;
constexpr int puff_interval = 8;
constexpr int flash_interval = 3;

double running_pace(const Layout& layout) {
  return layout.f(running_speed) * (layout.wide() ? layout.f(wide_room_haste) : 1);
}

// The muzzle flash bobs with the gun.
Vec2 flash_offset(double frame, const Layout& layout) {
  // Frame 3 at a factor of 1 gives {3, 4}, and frame 6 gives {1.5, 2}; later frames rest at {0,
  // 1}.
  if (frame <= 4) return {frame, frame + layout.f(1)};
  if (frame <= 8) return {frame / 4, frame / 3};
  return layout.f(0, 1);
}

}  // namespace

o_alien_running::o_alien_running() : Actor(s_alien_running, depths::interlude) {}

void o_alien_running::on_create() {
  Actor::on_create();
  set_out(running_pace(layout()));
  // The facing must be settled before the next line, which asks mirrored() on which side to put
  // the soldier.
  face_right(velocity().x > 0);
  sc_create_soldier(position.x + f(mirrored() ? -head_start : head_start));
}

void o_alien_running::sc_create_soldier(double x) {
  create<o_soldier_running>({x, position.y - f(soldier_lift)});
}

void o_alien_running::on_step() {
  // The count stands still during a pause, so the puffs keep their spacing of eight steps
  // afterwards.
  if (!paused() && ++step_count % puff_interval == 0) make_puff();
}

void o_alien_running::make_puff() {
  // The two ranges leave a gap from -16 to 20, which keeps puffs from rising right at the alien's
  // middle.
  const double aside = random().coin() ? random().real(-78, -16) : random().real(20, 76);
  Vec2 place = position + f(aside, random().real(-24, 32));
  // Dust rises from the ground, not from what stands on it.
  const bool obstructed =
      covering<o_base>(place) || covering<o_healthbar>(place) || covering<o_booster>(place);
  // Only a puff above the alien's origin is moved, to 30 below it. The depth is chosen after this,
  // so a moved puff is drawn in front of the alien.
  if (place.y < position.y && obstructed) place.y = position.y + f(30);
  create<o_bullet_impact>(place, place.y < position.y ? depth + 1 : depth - 1);
}

o_soldier_running::o_soldier_running() : Actor(s_soldier_running, depths::interlude) {}

void o_soldier_running::on_create() {
  Actor::on_create();
  set_out(running_pace(layout()));
  face_right(velocity().x > 0);
}

void o_soldier_running::on_step() {
  if (!paused()) ++step_count;
  if (!beyond_far_edge(f(exit_margin))) return;
  destroy_all<o_alien_running>();
  destroy();
}

void o_soldier_running::draw(Painter& painter) const {
  draw_self(painter);
  // Three steps with the flash, three without: counts 0 to 2 show it, 3 to 5 do not.
  if (paused() || step_count / flash_interval % 2 != 0) return;
  // Turned upside down on every other step, so that one picture flickers.
  const double fire_yscale = step_count % 2 == 0 ? scale.y : -scale.y;
  painter.sprite(s_gun_fire, position + flash_offset(frame, layout()), {.scale = {scale.x, fire_yscale}});
}

o_bullet_impact::o_bullet_impact(double at_depth) : Actor(s_bullet_impact, at_depth) {}

void o_bullet_impact::on_create() {
  Actor::on_create();
  sc_sound(sd_bullet);
}

}  // namespace tessaryn
