// An SDL window with its renderer. It gives up if the machine has no display to put it on.
#pragma once

#include "engine/geometry.h"
#include "platform/sdl_handles.h"

namespace tessaryn {

class Window {
 public:
  // Fills the display.
  Window();
  // Has this many pixels, is never shown and needs no display.
  explicit Window(Vec2 offscreen_size);
  ~Window();

  SDL_Window* handle() const { return window_.get(); }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  // In the units in which the mouse is reported; a dense display has more pixels.
  Vec2 size() const;
  Vec2 pixel_size() const;

 private:
  void open(const SDL_Rect& where, Uint32 window_flags, Uint32 renderer_flags);

  Owned<SDL_Window> window_;
  Owned<SDL_Renderer> renderer_;
};

}  // namespace tessaryn
