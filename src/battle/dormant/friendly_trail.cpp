/*
 * Fits the flame to its flyer: speed sets the size and a pull puts it out. A second, additive
 * picture on top makes the flash, which fades by itself.
 */
#include "battle/dormant/friendly_trail.h"

#include "assets/sprites/battle.h"
#include "boosters/capsule.h"

namespace tessaryn {
namespace {

constexpr Vec2 below_capsule{0, 55};
constexpr double straining_speed = 8;
constexpr double straining_scale = 1.25;
constexpr double swell_rate = 0.01;
constexpr double fade_rate = 0.5;
constexpr double flash_fade_rate = 0.25;

}  // namespace

void o_rocket_effect_friendly::burn(const Flyer& flyer) {
  if (flyer.is<o_powerup>()) position += f(below_capsule);
  // At this one speed the flame grows by 0.01 a call, about 25 calls to full size; at other speeds
  // it shrinks back to 1.
  if (same(flyer.speed, f(straining_speed))) {
    if (below(scale.x, f(straining_scale))) scale += f(swell_rate);
  } else if (above(scale.x, f(1))) {
    scale -= f(swell_rate);
  }

  opacity = approach(opacity, flyer.pulled ? 0 : 1, fade_rate);
  if (!paused()) alpha = approach(alpha, 0, flash_fade_rate);
}

void o_rocket_effect_friendly::draw(Painter& painter) const {
  draw_self(painter);
  Look flash = look();
  flash.alpha = alpha;
  flash.blend = Blend::add;
  painter.sprite(s_rocket_effect, position, flash);
}

}  // namespace tessaryn
