/*
 * Moves a bonus in two phases: a random burst along a curve, then a straight flight to its
 * counter. The acquire flag separates them; it is set when the path ends, or at once by
 * skip_burst.
 */
#include "battle/flying_bonus.h"

namespace tessaryn {
namespace {

constexpr double burst_speed = 20;
constexpr double arrival_distance = 2;
constexpr double shrink_distance = 10;
constexpr double shrink_rate = 0.05;
constexpr double shrunk_scale = 0.8;
constexpr double arrival_shake = 1.5;
constexpr int arrival_shake_steps = 8;

const std::array burst_paths{
    Path({{0, 0}, {-90, 70}, {-210, 50}, {-260, -70}}),
    Path({{0, 0}, {80, 90}, {180, 70}, {200, -60}, {120, -150}}),
    Path({{0, 0}, {20, 130}, {-60, 230}, {-180, 200}, {-230, 80}}),
    Path({{0, 0}, {110, -30}, {170, -130}, {90, -220}}),
    Path({{0, 0}, {-110, -10}, {-130, 110}, {0, 190}, {130, 130}, {140, 0}}),
};

}  // namespace

void FlyingBonus::on_create() {
  follow(random().pick(burst_paths), {.speed = f(burst_speed), .scale = f(1)});
}

void FlyingBonus::skip_burst(double at_speed) {
  // The curve must be left first, or it would go on moving the bonus during the flight.
  leave_path();
  acquire = true;
  flight_speed = at_speed;
}

// Aimed afresh on every step, so a counter that moves is still reached.
void FlyingBonus::sc_bonus_acquire() { head_for(counter(), f(flight_speed)); }

void FlyingBonus::fly() {
  if (!acquire) return;
  sc_bonus_acquire();

  const double gap = box_distance(counter());
  // Arrival is tested before shrinking. Between 10 and 2 units away the scale drops by 0.05 a
  // step, from 1 to about 0.8 in four steps.
  if (gap <= f(arrival_distance)) {
    arrive();
    shake(f(arrival_shake), arrival_shake_steps);
    destroy();
  } else if (gap <= f(shrink_distance) && above(scale.x, f(shrunk_scale))) {
    scale -= f(shrink_rate);
  }
}

}  // namespace tessaryn
