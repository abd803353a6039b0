// Turns an animated SVG into the still picture of one frame, by the rules in docs/art.md.
#pragma once

#include <pugixml.hpp>

namespace tessaryn::bake {

struct Moment {
  int frame = 0;
  int frames = 1;
  bool once = false;  // the animation does not loop

  double seconds() const { return frames == 1 ? 0 : static_cast<double>(frame) / (frames - (once ? 1 : 0)); }
  bool is_very_end() const { return once && frame > 0 && frame == frames - 1; }
};

// Applies and removes the animation elements under `element`, and what belongs to other frames.
void hold_still(pugi::xml_node element, Moment moment);

}  // namespace tessaryn::bake
