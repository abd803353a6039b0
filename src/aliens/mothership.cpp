/*
 * Turns lost life into released pods. The Mothership compares her life with the pods still aboard
 * whenever her behaviour runs, rather than reacting to the hit itself. A released pod follows its
 * path out of the dock, then cruises like a ship of its own.
 */
#include "aliens/mothership.h"

#include <utility>

#include "boosters/time_overlays.h"

namespace tessaryn {
namespace {

constexpr Vec2 left_dock{-134, -19};
constexpr Vec2 right_dock{134, 19};
constexpr double release_speed = 16;
// The shot that frees a pod must not take it as well.
constexpr int lightning_grace = 15;
constexpr int laser_grace = 30;

}  // namespace

const Path p_rescue_0({{0, 0}, {-90, -70}, {-220, -80}, {-340, -10}});
const Path p_rescue_1({{0, 0}, {90, -70}, {220, -80}, {340, -10}});

void o_alien_rescue::on_create() {
  zap = true;
  zap_end.set(lightning_grace);
  o_enemy::on_create();
}

void o_alien_rescue::on_path_end() {
  if (dead || sucked) return o_enemy::on_path_end();
  cruise();
  if (level().freeze) create<o_time_freeze>(position, *this);
}

// A pod flies its way out to the end even in a pause, and waits there.
void o_alien_rescue::park() {
  o_enemy::park();
  held.path = dead || sucked;
}

void o_alien_mothership::revive() {
  o_enemy::revive();
  // She comes back on her last life. The count of pods is not refilled here, so those already gone
  // are not released again.
  life = 1;
}

void o_alien_mothership::sc_alien_mothership_behavior() {
  if (life == 2 && capsules_left == 2) {
    sprite = &s_alien_mothership_two;
    capsules_left = 1;
    release_pod(left_dock, p_rescue_0);
  } else if (life == 1 && capsules_left > 0) {
    sprite = &s_alien_mothership_one;
    // If life falls from 3 to 1 between two checks, capsules_left is still 2 and both pods go now.
    // After a stop at 2 it is 1, and only the right one is left.
    const bool both = std::exchange(capsules_left, 0) == 2;
    release_pod(right_dock, p_rescue_1);
    if (both) release_pod(left_dock, p_rescue_0);
  }
}

void o_alien_mothership::release_pod(Vec2 dock, const Path& way_out) {
  auto& pod = create<o_alien_rescue>(position + f(dock));
  sc_sound(sd_rescue_release);
  pod.laser_hit.set(laser_grace);
  pod.follow(way_out, {.speed = f(release_speed), .scale = f(1)});
}

void o_alien_mothership::draw(Painter& painter) const {
  // Drawn before the ship, so this smoke lies behind the hull, and the two puffs of the last life
  // in front.
  if (!sucked && (life == 1 || life == 2)) draw_smoke(painter, {-156, 13}, 0.75, angle);
  draw_ship(painter);
  if (sucked || life != 1) return;
  draw_smoke(painter, {85, -90}, 0.75, angle);
  draw_smoke(painter, {159, -10}, 1, angle);
}

}  // namespace tessaryn
