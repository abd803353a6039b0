/*
 * Gives a ship a random size, or empties a mothership by sending one pod out of each hatch and
 * setting its capsule count to zero.
 */
#include "aliens/dormant/alien_routines.h"

namespace tessaryn {
namespace {

constexpr Vec2 left_hatch{-42, 9};
constexpr Vec2 right_hatch{42, 9};
constexpr double drift_speed = 4;

}  // namespace

void sc_enemy_scale(Instance& ship, double low, double high) { ship.scale = ship.random().real(low, high); }

void sc_mothership_abandon(o_alien_mothership& ship) {
  const auto let_go = [&](Vec2 hatch, const Path& way_out) {
    ship.create<o_alien_rescue>(ship.position + ship.f(hatch))
        .follow(way_out, {.speed = ship.f(drift_speed)});
  };
  let_go(left_hatch, p_rescue_0);
  let_go(right_hatch, p_rescue_1);
  ship.capsules_left = 0;
}

}  // namespace tessaryn
