/*
 * Picks a base, locks on and flies into it. sc_alien_bomber_behavior() chooses and follows the
 * target and advances the blink counter, from which on_step() takes the tint. The flight ends on a
 * shield, which scores, or on a base, which does not.
 */
#include "aliens/demolisher.h"

#include "aliens/explosions.h"
#include "boosters/shield.h"

namespace tessaryn {
namespace {

constexpr int seek_interval = 100;
constexpr std::array<double, 3> probes{0, 400, 800};
constexpr int damage = 30;

constexpr Colour warning_red{240, 50, 40};
constexpr int blink_period = 8;
constexpr double line_width = 4;

}  // namespace

void o_alien_bomber::on_step() {
  o_enemy::on_step();
  if (target && !dead && !sucked) tint = steps <= blink_period / 2 ? warning_red : colours::white;
}

void o_alien_bomber::sc_alien_bomber_behavior() {
  // Cycles through 1 to 8, since 8 % 8 + 1 is 1 again: red for 1 to 4, white for 5 to 8. Standing
  // before the freeze check, it keeps the warning blinking during a freeze.
  if (target) steps = steps % blink_period + 1;
  if (level().freeze || dead || sucked) return;

  if (target) {
    if (level().chaos || target->life == 0) break_off();
    else head_for(target->position, level().slowed(restore_speed));
  }
  if (every(seek_interval) && !target && !level().chaos && clear_of_edges()) {
    sc_bomber_target();
    sc_sound(sd_bomber_lock);
  }
}

void o_alien_bomber::sc_bomber_target() {
  o_base* closest = nearest<o_base>(position);
  // There must be at least one base, even a destroyed one. The probes matter when the closest has
  // no life left.
  target = closest->life != 0 ? closest : probe_for_base(probes);
}

void o_alien_bomber::break_off() {
  target = nullptr;
  tint = colours::white;
}

void o_alien_bomber::on_overlaps() {
  if (dead) return;
  for_each_touching<o_shield>([&](o_shield& shield) {
    // A shield whose nearest base is not the target lets the ship pass.
    if (!pulled && target.is(*nearest<o_base>(shield.position))) burst_on(shield);
  });
  for_each_touching<o_base>([&](o_base& base) { crash_into(base); });
}

void o_alien_bomber::burst_on(o_shield& shield) {
  shield.flash();
  create<o_explosion_big>(position).scale = f(2);
  sc_sound(sd_explosion_big);
  score_and_destroy();
}

// This is no kill and scores nothing; the wave sends another ship in its place.
void o_alien_bomber::crash_into(o_base& base) {
  if (base.life > 0) base.sc_base_hit(damage);
  else effects().below(Effect::rising_smoke, base.position, EffectSize::medium, colours::grey);
  create<o_explosion_big>(position);
  destroy();
}

void o_alien_bomber::draw(Painter& painter) const {
  if (target && !dead && !pulled && !sucked) {
    painter.line(position, target->position, {.width = f(line_width), .colour = warning_red});
  }
  draw_self(painter);
}

}  // namespace tessaryn
