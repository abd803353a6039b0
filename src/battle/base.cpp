/*
 * Turns queued hits and repairs into the life, look and lamps of a base. Hits and repairs only
 * fill counters; the step handler moves these into the life and fades the old picture even while
 * paused, then leaves blinking, the choice of frame, the turn lamp and the death check to unpaused
 * steps. Drawing reads the results and layers ghost picture, base and smoke.
 */
#include "battle/base.h"

#include "assets/sprites/battle.h"
#include "battle/base_fittings.h"
#include "battle/level.h"
#include "battle/rockets.h"
#include "boosters/booster_hand.h"

namespace tessaryn {
namespace {

constexpr Colour hurt_red{245, 0, 0};
constexpr int blink_steps = 120;
constexpr int blink_interval = 7;
constexpr double cross_fade_rate = 0.1;
constexpr int light_smoke_life = 60;
constexpr int heavy_smoke_life = 39;

}  // namespace

o_base::o_base() : BattleObject(&s_base_ipad) {}

o_weapons& o_base::weapon() const { return *nearest<o_weapons>(position); }

void o_base::sc_base_hit(int damage) {
  queue_damage(damage);
  effects().below(Effect::rising_smoke, position, EffectSize::medium, colours::grey);
}

void o_base::queue_damage(int damage) {
  // Only the first hit starts the blink and its alarm. Later hits while it runs add damage but do
  // not lengthen it.
  if (!hit) {
    hit = true;
    tint = hurt_red;
    step_count = 0;
    blink_end.set(blink_steps);
  }
  // An empty base still blinks, but queues nothing more that repair would have to outweigh.
  if (life == 0) return;
  minus = true;
  life_left += damage;
}

void o_base::stop_blinking() {
  if (life == 0) return;
  hit = false;
  minus_count = 0;
  tint = colours::white;
}

void o_base::sc_repair_effect(int points) {
  // The cap counts repair already queued: at life 70 with 20 waiting, 25 more gives min(45, 30),
  // so 30.
  life_plus = std::min(life_plus + std::max(points, 0), full_life - life);
  plus_count = 0;
}

void o_base::on_create() {
  depth = depths::base;
  scale = f(1);
  animation_speed = 0;
  // Comes before the counter is placed, because an override may move the base.
  fit_out();
  create<o_ammo_counter>(position + f(0, 90), *this);
}

void o_base::sc_base_init_ipad() {
  create<o_rockets>(position);
  create<o_healthbar>(position + f(-109.5, 143), *this);
  create<o_lightnode_off>(position + f(-132, -56), *this);
}

void o_base::on_step() {
  drain();
  cross_fade();
  if (paused()) return;

  ++step_count;
  if (hit && step_count % blink_interval == 0) tint = tint == colours::white ? hurt_red : colours::white;

  // A standing base that is iced or out of ammunition matches neither branch below and keeps its
  // frame, which the lamps read through `shows_wreck`.
  const bool can_fire = !doomed() && weapon().ammo > 0 && !freeze;
  if (doomed()) frame = 1;
  else if (can_fire) frame = 0;

  if (weapon().has_turn()) {
    if (!can_fire) destroy_all<o_signal>();
    else if (!exists<o_signal>()) sc_base_effect();
  }
  check_life();
}

void o_base::drain() {
  if (minus && minus_count++ % 2 == 0 && life_left > 0) {
    --life;
    --life_left;
  }
  // With life 30 and 50 queued, this stops at life 0 with 20 left over. Repair then rises
  // undisturbed, and `doomed` ends at life 21.
  if (life == 0) {
    minus = false;
    minus_count = 0;
  }
  if (life_plus > 0 && plus_count++ % 2 == 0) {
    ++life;
    --life_plus;
  }
  if (life > full_life) {
    life = full_life;
    life_plus = 0;
  }
  if (life_plus <= 0) plus_count = 0;
}

void o_base::cross_fade() {
  // The picture that no longer applies fades out, while the other's alpha returns to 1, ready for
  // the next change.
  double& fading = doomed() ? alpha_dead : alpha_alive;
  fading = approach(fading, 0, cross_fade_rate);
  (doomed() ? alpha_alive : alpha_dead) = 1;
}

// Lights the lamp that marks whose turn it is.
void o_base::sc_base_effect() {
  const Vec2 lamp = nearest<o_lightnode_off>(position)->position;
  o_signal& signal = create<o_signal>(lamp + f(-2, 0));
  create<o_lightnode_on>(lamp, *this, signal);
}

// Compares with `dead` from the last unpaused step, so the explosion comes once per destruction.
// It runs last so that the wreck's red overrides the blink.
void o_base::check_life() {
  if (doomed() && !dead) effects().below(Effect::explosion, position, EffectSize::medium, colours::grey);
  dead = doomed();
  if (dead) tint = hurt_red;
}

void o_base::draw(Painter& painter) const {
  first<BoosterHand>()->draw_marker(painter, *this);
  if (robot && life > 0) {
    painter.sprite(s_base_ipad, position, {.frame = 1, .scale = scale, .tint = tint, .alpha = alpha_alive});
  }
  if (life == 0) {
    painter.sprite(s_base_ipad, position, {.frame = 0, .scale = scale, .tint = tint, .alpha = alpha_dead});
    draw_smoke(painter, {}, 1);
  }
  draw_self(painter);

  if (life == 0) {
    draw_smoke(painter, {95, 59}, 0.6);
    draw_smoke(painter, {-65, 84}, 0.7);
    return;
  }
  // At life 50 only the plume on the right shows; from 39 down both do.
  if (life <= heavy_smoke_life) draw_smoke(painter, {-110, 85}, 0.9);
  if (life <= light_smoke_life) draw_smoke(painter, {83, 95}, 0.95);
}

void o_base::draw_smoke(Painter& painter, Vec2 offset, double alpha) const {
  painter.sprite(s_smokeup, position + f(offset),
                 {.frame = level().smoke_index, .scale = f(0.75), .alpha = alpha});
}

}  // namespace tessaryn
