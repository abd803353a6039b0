/*
 * Refits the base with a laser and its own offsets, and lets alarms drop queued damage or end the
 * shaking.
 */
#include "battle/dormant/old_base.h"

#include "assets/fonts.h"
#include "battle/base_fittings.h"
#include "battle/laser.h"

namespace tessaryn {

void OldBase::sc_base_init() {
  // Has to come first, as everything created below takes its place from this position.
  if (position.x > f(350)) position.y = nearest<o_base>(f(100, 450))->position.y;
  create<o_laser>(position);
  create<o_healthbar>(position + f(-31, 52), *this);
  create<o_lightnode_off>(position + f(-41, -18), *this);
}

void OldBase::on_step() {
  o_base::on_step();
  if (shake && !paused()) sc_shake(f(3));
}

void OldBase::forget_damage() {
  minus = false;
  minus_count = 0;
  // Life already drained stays lost, but a base doomed only by its queue stands again.
  life_left = 0;
}

void OldBase::stop_shaking() {
  shake = false;
  settle_view();
}

void sc_draw_digits(Painter& painter, const GameObject& counter) {
  painter.text(f_prelevel_coins_ipad, "88", counter.position,
               {.align = align::centre, .scale = counter.f(0.8), .alpha = 0.1});
}

}  // namespace tessaryn
