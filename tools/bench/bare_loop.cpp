/*
 * Draws the same load each frame with plain SDL calls, for the game's frames to be measured
 * against. The constructor makes all textures once, so a frame only copies them: backdrop and
 * sprites go to a surface, and the surface to the window. A pixel is then read back, which makes
 * the frame's time include the drawing itself.
 */
#include "bench/bare_loop.h"

#include <numeric>
#include <vector>

#include "platform/texture_store.h"

namespace tessaryn {
namespace {

constexpr int sprite_count = 100;
constexpr int sprite_side = 150;

// With SDL's own choice of sampling, which is also the cheapest.
Owned<SDL_Texture> plain_texture(SDL_Renderer* renderer, SDL_TextureAccess access, Vec2 size) {
  Owned<SDL_Texture> texture = Texture::create(renderer, access, size).handle;
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
  return texture;
}

Owned<SDL_Texture> picture(SDL_Renderer* renderer, Vec2 size, SDL_BlendMode blend) {
  std::vector<Uint32> texels(static_cast<std::size_t>(size.x * size.y));
  // Counts up from texel to texel, so that neighbours differ.
  std::iota(texels.begin(), texels.end(), 0xc0400000);
  Owned<SDL_Texture> texture = plain_texture(renderer, SDL_TEXTUREACCESS_STATIC, size);
  // The pitch is the bytes in one row: 150 texels make 600.
  SDL_UpdateTexture(texture.get(), nullptr, texels.data(), static_cast<int>(size.x * sizeof(Uint32)));
  SDL_SetTextureBlendMode(texture.get(), blend);
  return texture;
}

}  // namespace

// The window is declared first, so its renderer exists before the textures made with it and goes
// after them.
BareLoop::BareLoop(Vec2 size)
    : window_(size),
      surface_(plain_texture(window_.renderer(), SDL_TEXTUREACCESS_TARGET, size)),
      backdrop_(picture(window_.renderer(), size, SDL_BLENDMODE_NONE)),
      sprite_(picture(window_.renderer(), {sprite_side, sprite_side}, SDL_BLENDMODE_BLEND)) {}

void BareLoop::draw_frame() {
  SDL_Renderer* renderer = window_.renderer();
  // The range of places that keep a sprite wholly inside. The window must be larger than a sprite
  // both ways, or the remainders below would divide by zero.
  const Vec2 room = window_.pixel_size() - Vec2{sprite_side, sprite_side};
  ++frame_;

  SDL_SetRenderTarget(renderer, surface_.get());
  SDL_RenderCopy(renderer, backdrop_.get(), nullptr, nullptr);
  for (int i = 0; i < sprite_count; ++i) {
    // Sprites move right by a pixel a frame and wrap round. In 1920x1080 the room is 1770x930, so
    // in the first frame sprite 11 is at 1904 % 1770 = 134 and 1067 % 930 = 137.
    const SDL_Rect place{(i * 173 + frame_) % static_cast<int>(room.x), i * 97 % static_cast<int>(room.y),
                         sprite_side, sprite_side};
    SDL_RenderCopy(renderer, sprite_.get(), nullptr, &place);
  }
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_RenderCopy(renderer, surface_.get(), nullptr, nullptr);
  SDL_RenderPresent(renderer);

  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  // Nothing uses the pixel. Waiting for it keeps the call from returning while the drawing is
  // still queued.
  SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

}  // namespace tessaryn
