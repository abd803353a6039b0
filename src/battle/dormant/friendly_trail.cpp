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

o_rocket_effect_friendly::o_rocket_effect_friendly(Flyer& flyer)
    : BattleObject(&s_rocket_effect), followed(flyer) {}

void o_rocket_effect_friendly::on_step() {
  if (!followed || followed->sucked) return destroy();
  position = followed->position + (followed->is<o_powerup>() ? f(below_capsule) : Vec2{});
  angle = followed->angle;
  tint = followed->tint;
  depth = followed->depth + 1;

  scale = followed->scale;
  if (same(followed->speed, f(straining_speed))) {
    if (below(scale.x, f(straining_scale))) scale += f(swell_rate);
  } else if (above(scale.x, f(1))) {
    scale -= f(swell_rate);
  }

  opacity = approach(opacity, followed->pulled ? 0 : 1, fade_rate);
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
