/*
 * Renders through the SDL canvas into a window of the given size and reads the pixels back from
 * its renderer.
 */
#include "platform/offscreen_display.h"

#include <SDL_image.h>

#include <stdexcept>

#include "platform/sdl_canvas.h"

namespace tessaryn {

struct OffscreenDisplay::Parts {
  // Declared before the canvas, which is built on it and has to be destroyed first.
  Window window;
  SdlCanvas canvas{window};
};

OffscreenDisplay::OffscreenDisplay(Vec2 size) : parts_(new Parts{Window(size)}) {}
// Defined here because unique_ptr needs the complete Parts to delete it.
OffscreenDisplay::~OffscreenDisplay() = default;

Canvas& OffscreenDisplay::canvas() { return parts_->canvas; }
TextureStatistics OffscreenDisplay::statistics() const { return parts_->canvas.statistics(); }

Colour OffscreenDisplay::pixel(int x, int y) const {
  const SDL_Rect place{x, y, 1, 1};
  // A place outside the frame leaves these zeros, and so comes back black.
  Uint8 channels[4] = {};
  SDL_RenderReadPixels(parts_->window.renderer(), &place, SDL_PIXELFORMAT_RGBA32, channels, sizeof channels);
  return {channels[0], channels[1], channels[2]};
}

void OffscreenDisplay::save_png(const std::filesystem::path& file) const {
  // A bare file name has no parent path until it is made absolute.
  create_directories(absolute(file).parent_path());
  const Vec2 size = parts_->window.pixel_size();
  const Owned<SDL_Surface> frame(SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(size.x), static_cast<int>(size.y), 0, SDL_PIXELFORMAT_RGB24));
  // The chain stops at the first step that fails, so SDL_GetError() below tells of that one.
  const bool saved = frame &&
                     SDL_RenderReadPixels(parts_->window.renderer(), nullptr, frame->format->format,
                                          frame->pixels, frame->pitch) == 0 &&
                     IMG_SavePNG(frame.get(), file.c_str()) == 0;
  if (!saved) throw std::runtime_error("cannot save " + file.string() + ": " + SDL_GetError());
}

}  // namespace tessaryn
