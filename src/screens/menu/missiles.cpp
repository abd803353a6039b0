/*
 * Launches missiles by step count and carries each along its path while it grows from nothing to
 * full size. A missile makes its flame at creation and keeps a handle to it; the flame copies the
 * missile's place, angle, size and depth, and on_destroy() ends it whether the missile hit an
 * alien or ran out of path. A hit depends on size as well as on touch.
 */
#include "screens/menu/missiles.h"

#include "assets/sprites/menu.h"
#include "screens/menu/alien_hole.h"

namespace tessaryn {
namespace {

constexpr std::array missile_intervals{140, 230};
constexpr int homing_interval = 310;

constexpr double flight_speed = 5.2;
constexpr double growth = 0.005;
constexpr double flame_behind = 0.001;

// Size stands for nearness: a missile hits only what is not much smaller than itself.
constexpr double harmless_scale = 0.2;
// A missile at 0.5 hits an alien at 0.35, a gap of 0.15, but passes one at 0.3. A larger alien
// gives a negative gap and can be hit.
constexpr double hitting_scale_gap = 0.17;

constexpr double launch_flash = 0.1;
constexpr double alien_burst = 1.3;
constexpr double hit_burst = 1.1;
constexpr double spent_burst = 1.2;

}  // namespace

void o_launcher::on_step() {
  ++step_count;
  for (int interval : missile_intervals) {
    // The intervals can fall due together: step 3220 is a multiple of both 140 and 230, and the
    // two missiles then take successive paths.
    if (step_count % interval == 0) create<o_missile_main>(position, take_path());
  }
  if (step_count % homing_interval == 0) create<o_homing_main>(position, take_path());
}

// Returns the path at the old number and stores the next one; 11 is followed by 1.
const Path& o_launcher::take_path() { return paths[std::exchange(path, PathSet::after(path))]; }

o_homing_main::o_homing_main(const Path& path) : MenuFlier(&s_homing_main), course(path) {}

o_missile_main::o_missile_main(const Path& path) : o_homing_main(path) { sprite = &s_menu_missile; }

void o_homing_main::on_create() {
  exploding = random().coin();
  scale = 0;
  depth = menu_depth::fliers;
  effect = create<o_missile_effect_main>(position, *this);
  speed = hurried(f(flight_speed));
  fly(course, f(1));
  // burst() would multiply by the scale, which is still 0 here, so the flash is made directly with
  // its own size.
  create<o_main_explosion>(position, f(launch_flash));
}

void o_homing_main::on_step() {
  angle = direction - 90;
  if (at_least(scale.x, f(1))) return;
  scale += f(growth);
  // Growth takes about 200 steps and would bring the depth from 30 to 27.6; close to an alien the
  // depth holds still while the growth goes on.
  if (!near_alien()) depth -= approach_depth * growth;
}

bool o_homing_main::near_alien() const {
  return first<o_alien_hole>([this](const o_alien_hole& alien) { return box_distance(alien) <= f(1); });
}

void o_homing_main::on_overlaps() {
  for_each_touching<o_alien_hole>([this](o_alien_hole& alien) { meet(alien); });
}

void o_homing_main::meet(o_alien_hole& alien) {
  // A missile needs about 40 steps of growth to reach 0.2, so a freshly launched one passes
  // through aliens.
  if (!exploding || below(scale.x, f(harmless_scale))) return;
  if (above(scale.x - alien.scale.x, f(hitting_scale_gap))) return;
  burst(alien.position, alien_burst);
  burst(position, hit_burst);
  alien.destroy();
  destroy();
}

void o_homing_main::on_path_end() {
  burst(position, spent_burst);
  destroy();
}

void o_homing_main::burst(Vec2 at, double size) const { create<o_main_explosion>(at, f(size) * scale.x); }

void o_homing_main::on_destroy() {
  if (effect) effect->destroy();
}

o_missile_effect_main::o_missile_effect_main(o_homing_main& missile)
    : GameObject(&s_menu_missile_effect), target(missile) {
  animation_speed = 0.5;
  scale = 0;
}

void o_missile_effect_main::on_overlaps() {
  if (!target) return;
  position = target->position;
  angle = target->angle;
  scale = target->scale * target->flame_size();
  depth = target->depth + flame_behind;
}

o_main_explosion::o_main_explosion(double size) : GameObject(&s_main_explosion_hq) {
  scale = size;
  animation_speed = 0.4;
  depth = menu_depth::explosions;
}

}  // namespace tessaryn
