/*
 * Turns and fades the layers of the vortex and times the aliens by the core's step count. Each
 * layer moves to the core's position when it is created. A fading core passes its paths on to a
 * successor, which starts with its own count and path number and does not hurry.
 */
#include "screens/menu/vortex.h"

#include "assets/sprites/menu.h"
#include "screens/menu/alien_hole.h"

namespace tessaryn {
namespace {

constexpr double glow_turn = 0.3;
constexpr double core_turn = 0.5;

constexpr int hurry_until = 90;
constexpr int hurry_steps = 4;
constexpr int successor_step_count = 30;
constexpr int alien_interval = 45;
constexpr int pair_interval = 150;
constexpr int straggler_interval = 220;
constexpr double mouth_radius = 40;

// Layer 1 lies at 70 and layer 5 at 66, which is further forward.
constexpr double depth_of(int layer) { return menu_depth::vortex - (layer - 1); }

void join_core(Instance& layer) {
  if (const auto* core = layer.first<o_vortex5>()) layer.position = core->position;
}

// The first core spreads its few aliens over the sky by taking every third path.
int path_after_starting(int path) {
  // From the core's first path, 7, this leads to 10, then 4, then 7 again.
  if (path < 10) return path + 3;
  return path == 10 ? 4 : 1;
}

}  // namespace

VortexLayer::VortexLayer(const Sprite& picture, int layer, double degrees_a_step)
    : GameObject(&picture), turn(degrees_a_step) {
  depth = depth_of(layer);
}

void VortexLayer::on_create() {
  scale = f(1);
  join_core(*this);
}

o_vortex1::o_vortex1() : VortexLayer(s_vortex1, 1, 0.08) {}

o_vortex2::o_vortex2() : VortexLayer(s_vortex2, 2, 0.15) {}

o_vortex3::o_vortex3()
    : Generation(s_vortex3, depth_of(3), {.first = 0.7, .rise = 0.01, .peak = 0.9, .hand_over = 0.5}) {}

void o_vortex3::on_create() {
  Generation::on_create();
  join_core(*this);
}

void o_vortex3::on_step() {
  angle += glow_turn * scale.x;
  Generation::on_step();
}

o_vortex4::o_vortex4() : VortexLayer(s_vortex4, 4, 0) {
  animation_speed = 1.0 / 3;
  opacity = 0.6;
}

o_vortex5::o_vortex5(const PathSet& alien_paths)
    : Generation(s_vortex5, depth_of(5), {.first = 0.7, .rise = 0.01, .peak = 0.9, .hand_over = 0.4}),
      paths(alien_paths) {}

void o_vortex5::on_step() {
  angle += core_turn * scale.x;
  ++step_count;
  // From 45 the count goes up by fives and lands on 90 at the ninth step, a multiple of 45 that
  // sends the first alien. Another start or stride could jump over it.
  if (starting && step_count < hurry_until) step_count += hurry_steps;
  send_aliens();
  // Comes last, since it may make the successor or destroy the core.
  Generation::on_step();
}

void o_vortex5::send_aliens() {
  const auto every = [this](int interval) { return step_count % interval == 0; };
  if (!every(alien_interval) && !every(pair_interval) && !every(straggler_interval)) return;

  // The alien is given the core while path still holds its number, so path may move on only
  // afterwards.
  create<o_alien_hole>(mouth()).sc_set_path(*this);
  path = starting ? path_after_starting(path) : PathSet::after(path);
  // The second alien of a pair takes path 11 whatever the current number is, and path does not
  // advance for it.
  if (every(pair_interval)) create<o_alien_hole>(mouth()).fly(paths[menu_path_count], 1);
}

Vec2 o_vortex5::mouth() const {
  const auto shift = [this] {
    // Each axis gets its own draw, so with a radius of 40 the aliens start in a square of 80 by
    // 80, not in a circle.
    return static_cast<double>(random().whole(f(-mouth_radius), f(mouth_radius)));
  };
  return position + Vec2{shift(), shift()};
}

void o_vortex5::make_successor() {
  auto& successor = create<o_vortex5>(position, paths);
  successor.opacity = 0;
  // Starting from 30, the successor needs fifteen steps to reach 45 and its first alien.
  successor.step_count = successor_step_count;
  successor.path = 1;
  successor.starting = false;
}

}  // namespace tessaryn
