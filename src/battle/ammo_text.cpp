/*
 * Draws a gain of ammo as text that rises, settles from a scale of 1.1 to 1 within about five
 * steps and, once its alarm has rung, fades until it destroys itself.
 */
#include "battle/ammo_text.h"

#include "assets/fonts.h"

namespace tessaryn {
namespace {

constexpr double rise_speed = 2;
constexpr double shrink_rate = 0.02;
constexpr double fade_rate = 0.025;
constexpr int steps_before_fade = 10;
constexpr Colour text_colour{254, 248, 196};

}  // namespace

void o_ammo_text::on_create() {
  depth = depths::banner;
  position.y -= f(20);
  scale = f(1.1);
  set_velocity({0, -f(rise_speed)});
  fade_start.set(steps_before_fade);
}

void o_ammo_text::on_step() {
  if (paused()) return;
  scale = approach(scale.x, f(1), f(shrink_rate));
  // From full opacity, 0.025 a step leaves the words about 40 steps of fading.
  if (fade) opacity -= fade_rate;
  if (at_most(opacity, 0)) destroy();
}

void o_ammo_text::draw(Painter& painter) const {
  painter.text(f_level_ipad, "+" + number_text(ammo) + " ammo", position,
               {.align = align::centre, .scale = scale, .colour = text_colour, .alpha = opacity});
}

}  // namespace tessaryn
