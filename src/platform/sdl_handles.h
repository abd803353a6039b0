// Owners for what SDL hands out.
#pragma once

#include <SDL.h>

#include <memory>

namespace tessaryn {

// unique_ptr calls this only for a pointer that is not null. Textures must be let go before their
// renderer, which destroys those it still has.
struct SdlRelease {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class Resource>
using Owned = std::unique_ptr<Resource, SdlRelease>;

}  // namespace tessaryn
