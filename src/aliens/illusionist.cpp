/*
 * Teleports the ship by way of a second form. vanish() stops it and enters the form, jump() moves
 * it and plays the animation backward, and on_animation_end() leads from one to the next and at
 * last restores the ship. The flag blink tells the way out from the way in.
 */
#include "aliens/illusionist.h"

#include "battle/projectile.h"

namespace tessaryn {
namespace {

constexpr int teleport_interval = 300;
constexpr double dodge_distance = 245;
constexpr int dodge_lock_steps = 450;
constexpr Rect landing_ground{53, 40, 747, 350};
constexpr double vanished_frame = 9;

}  // namespace

void o_alien_mage::sc_alien_behavior() {
  if (dead || sucked || level().freeze) return;
  if (!in_form()) return sc_alien_mage_behavior();

  // The end of a time effect sets every ship flying, and its animation running forward.
  speed = 0;
  if (blink) animation_speed = -std::abs(animation_speed);
}

// The coin is tossed anew in each step that a shot stays near, so one near for 3 steps goes
// undodged 1 time in 8.
void o_alien_mage::sc_alien_mage_behavior() {
  if (every(teleport_interval)) vanish();
  else if (!teleported && threatened() && random().coin()) dodge();
}

bool o_alien_mage::threatened() const {
  return first<o_projectiles>([&](const o_projectiles& shot) {
    return shot.can_be_dodged() && box_distance(shot) <= f(dodge_distance);
  });
}

void o_alien_mage::dodge() {
  teleported = true;
  dodge_lock_end.set(dodge_lock_steps);
  // Puts the next timed teleport 299 steps away, so that it does not follow close on a dodge.
  step_count = 1;
  vanish();
}

void o_alien_mage::allow_dodge() {
  if (!in_form()) teleported = false;
}

void o_alien_mage::vanish() {
  change_into(o_alien_mage_transition);
  blink = false;
  speed = 0;
  sc_sound(sd_mage_teleport);
}

void o_alien_mage::jump() {
  position = f(Vec2{random().real(landing_ground.left, landing_ground.right),
                    random().real(landing_ground.top, landing_ground.bottom)});
  blink = true;
  frame = vanished_frame;
  animation_speed = -alien_animation_speed;
}

void o_alien_mage::on_animation_end() {
  if (!in_form() || paused()) return;
  // One that was shot down or captured on its way out does not get away.
  if (!blink && !dead && !sucked) return jump();
  change_back();
  // The way in ran backward, so the sign is turned back for normal flight.
  animation_speed = std::abs(animation_speed);
  cruise();
}

}  // namespace tessaryn
