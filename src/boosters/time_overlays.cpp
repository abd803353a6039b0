/*
 * Keeps a picture over one alien while its timed state lasts, then fades it within about 20 steps.
 */
#include "boosters/time_overlays.h"

namespace tessaryn {
namespace {
constexpr double fade_rate = 0.05;
}

void TimeOverlay::on_create() {
  depth = depths::overlay;
  animation_speed = 0.5;
  scale = f(1 + style.extra_scale);
}

void TimeOverlay::on_overlaps() {
  if (!follow || follow->life <= 0 || follow->sucked) return destroy();
  position = follow->position;
  scale = follow->scale + f(style.extra_scale);
  tint = follow->tint;
  angle += f(style.spin);

  // style.effect selects which of the level's flags to watch, so ending a state needs no call to
  // its overlays.
  if (level().*style.effect) {
    opacity = follow->opacity;
  } else {
    opacity -= fade_rate;
    if (at_most(opacity, 0)) destroy();
  }
}

}  // namespace tessaryn
