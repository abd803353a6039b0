/*
 * Leads the ship through its phases in a circle. Step counts begin the vanishing and the return,
 * and the end of the transition animation completes them; the same animation runs forward to
 * vanish and backward to return.
 */
#include "aliens/specter.h"

namespace tessaryn {
namespace {

constexpr int cycle = 300;
constexpr double invisible_frame = 14;

}  // namespace

void o_alien_banshee::sc_alien_behavior() {
  if (level().freeze || dead) return;
  in_form() ? sc_alien_banshee_transition_behavior() : sc_alien_banshee_behavior();
}

void o_alien_banshee::sc_alien_banshee_behavior() {
  if (!every(cycle)) return;
  change_into(o_alien_banshee_transition);
  phase = Phase::vanishing;
  step_count = steps = 0;
  dir_pass = true;
  sc_sound(sd_banshee_vanish);
}

void o_alien_banshee::sc_alien_banshee_transition_behavior() {
  // Counted from the start of the vanishing, so the return begins at step 300 and the time unseen
  // is shorter by the length of the animation.
  if (++steps % cycle == 0 && phase == Phase::invisible) {
    phase = Phase::returning;
    opacity = 1;
    animation_speed = alien_animation_speed;
    held.animation = false;
  }
  // The end of a time effect sets every ship's animation running forward.
  if (phase == Phase::returning) animation_speed = -std::abs(animation_speed);
}

void o_alien_banshee::on_animation_end() {
  if (!in_form() || paused() || sucked) return;
  if (phase == Phase::vanishing) {
    phase = Phase::invisible;
    opacity = 0;
    frame = invisible_frame;
    held.animation = true;
  } else {
    phase = Phase::visible;
    change_back();
    // Undoes the backward run, which would otherwise carry over to the ship's ordinary animation.
    animation_speed = std::abs(animation_speed);
    sc_sound(sd_banshee_vanish);
  }
}

}  // namespace tessaryn
