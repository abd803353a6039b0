// The flame at a missile's tail. It dies down while a black hole pulls the missile.
#pragma once

#include "assets/sprites/battle.h"
#include "battle/flyer.h"

namespace tessaryn {

class EngineFlame {
 public:
  static constexpr double cruising = 0.8;

  void flicker(double frames = 0.5) { engine_image += frames; }
  void burn(const Flyer& missile, double strength = cruising) {
    scale = approach(scale, missile.pulled ? 0 : strength, 0.05);
  }

  void draw(Painter& painter, const Flyer& missile) const {
    if (missile.pulled || scale == 0) return;
    painter.sprite(s_rocket_effect, missile.position,
                   {.frame = engine_image, .scale = missile.f(scale), .angle = missile.angle});
  }

 private:
  double engine_image = 0;
  double scale = cruising;
};

}  // namespace tessaryn
