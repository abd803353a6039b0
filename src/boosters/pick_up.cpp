#include "boosters/pick_up.h"

#include "boosters/black_hole.h"
#include "shell/sparks.h"
#include "shell/ultrabook.h"

namespace tessaryn {
namespace {

constexpr int tapping_fingers = 4;
// One that a black hole has flung this far out of the room never comes back.
constexpr double lost_beyond = 2000;

}  // namespace

bool o_powerup_parent::tapped(double margin) const {
  for (int finger = 0; finger < tapping_fingers; ++finger) {
    const Pointer& touch = input().touch(finger);
    if (first<o_ultrabook>()->tapped(touch) && box_distance(touch.position) <= margin) return true;
  }
  return false;
}

void o_powerup_parent::glitter(Vec2 spread) const {
  const auto roll = [&](double reach) -> double { return random().whole(-f(reach), f(reach)); };
  world().particle_system.emit(spark_level, position + Vec2{roll(spread.x), roll(spread.y)});
}

void o_powerup_parent::on_create() {
  scale = f(1);
  sc_powerup_init();
  // A Merchant's prize may have opened a first-sight card just before its capsule falls.
  set_parked(paused());
}

void o_powerup_parent::on_step() {
  sc_powerup_behavior();
  if (!inside_room(-f(lost_beyond))) return destroy();
  if (!sucked || paused()) return;

  sc_hole_scale();
  tumble();
  if (hole_within(*this, hole_mouth)) destroy();
}

double prize_depth(const BattleObject& prize) {
  return prize.paused() ? depths::paused_prize : depths::prize;
}

}  // namespace tessaryn
