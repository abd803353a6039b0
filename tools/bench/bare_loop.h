// The yardstick for a frame: SDL alone draws one backdrop and 100 sprites of 150x150 through a surface.
#pragma once

#include "platform/window.h"

namespace tessaryn {

class BareLoop {
 public:
  explicit BareLoop(Vec2 size);

  // Returns when the driver has finished it.
  void draw_frame();

 private:
  Window window_;
  Owned<SDL_Texture> surface_;
  Owned<SDL_Texture> backdrop_;
  Owned<SDL_Texture> sprite_;
  int frame_ = 0;
};

}  // namespace tessaryn
