// The controller's timed states: Time Distortion, Time Freeze and Signal Interpolation. A further use of one
// that runs only renews its time. What a black hole pulls is beyond their reach.

#include <utility>

#include "aliens/missile.h"
#include "battle/level.h"
#include "boosters/booster_effects.h"
#include "boosters/booster_text.h"
#include "boosters/time_overlays.h"

namespace tessaryn {
namespace {

using enum BoosterType;

template <class Overlay>
void mark_aliens(const o_level& level) {
  // Old overlays go first, or a further use would lay a second one over the same alien.
  level.destroy_all<Overlay>();
  for (o_enemy& alien : level.all<o_enemy>()) {
    if (!alien.pulled) level.create<Overlay>(alien.position, alien);
  }
}

}  // namespace

void o_level::sc_booster_time() {
  mark_aliens<o_time_slow>(*this);
  // Speeds are changed only on the first use, since the change multiplies what is there: with a
  // divisor of 2, a speed of 8 would become 4 and then 2.
  if (!std::exchange(slow_time, true)) {
    change_alien_pace(1 / time_divide());
    for (o_alien_basic_missile& missile : all<o_alien_basic_missile>()) {
      if (!missile.pulled) missile.speed = slowed(missile.speed);
    }
  }
  slow_end.set(effect_steps(*this, booster_slow));
  sc_booster_text(*this, booster_slow);
  sc_sound(sd_time_effect);
}

void o_level::sc_freeze() {
  mark_aliens<o_time_freeze>(*this);
  freeze = true;
  // end_freeze puts the count back to this value: taken at 1000 and run on to 1300, it returns to
  // 1000.
  restore_steps = step_count;
  // Multiplying by 0 loses the old speeds, which is why restore_pace builds them anew from
  // full_speed().
  change_alien_pace(0);
  for (o_hostile_projectiles& missile : all<o_hostile_projectiles>()) {
    if (!missile.pulled) missile.speed = 0;
  }
  freeze_end.set(effect_steps(*this, booster_freeze));
  sc_booster_text(*this, booster_freeze);
  sc_sound(sd_time_effect);
}

void o_level::sc_chaos() {
  mark_aliens<o_chaos>(*this);
  chaos = true;
  chaos_end.set(effect_steps(*this, booster_chaos));
  sc_booster_text(*this, booster_chaos);
  sc_sound(sd_chaos);
}

void o_level::change_alien_pace(double times) {
  for (o_enemy& alien : all<o_enemy>()) {
    if (alien.pulled) continue;
    alien.speed *= times;
    alien.animation_speed *= times;
  }
}

void o_level::end_slow_time() {
  slow_time = false;
  // During a freeze everything must stay still; end_freeze restores the pace later, with slow_time
  // already cleared.
  if (!freeze) restore_pace();
}

void o_level::end_freeze() {
  freeze = false;
  step_count = restore_steps;
  // freeze is cleared first, but slow_time may still be set, so the pace goes through slowed() and
  // not straight to full.
  restore_pace();
}

void o_level::end_chaos() {
  // Signal Interpolation changed no speeds here, so there is no pace to restore.
  chaos = false;
  for (o_alien_basic_missile& missile : all<o_alien_basic_missile>()) missile.calm_down();
}

void o_level::restore_pace() {
  for (o_enemy& alien : all<o_enemy>()) {
    alien.speed = slowed(alien.full_speed());
    alien.animation_speed = slowed(alien_animation_speed);
  }
  for (o_hostile_projectiles& missile : all<o_hostile_projectiles>()) {
    missile.speed = slowed(missile.full_speed());
  }
}

}  // namespace tessaryn
