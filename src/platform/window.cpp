#include "platform/window.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/complaints.h"

namespace tessaryn {
namespace {

void require(bool success, const std::string& complaint) {
  if (!success) give_up(complaint + " (" + SDL_GetError() + ")");
}

// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
std::string visible_drivers() {
  std::string drivers;
  if (std::getenv("DISPLAY")) drivers += "x11,";
  if (std::getenv("WAYLAND_DISPLAY")) drivers += "wayland,";
  return drivers + "KMSDRM";
}

void start_clearing(SDL_Renderer* renderer) {
  SDL_RenderClear(renderer);
  SDL_RenderFlush(renderer);
  if (const auto flush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"))) flush();
}

}  // namespace

Window::Window() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, visible_drivers().c_str());
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "there is no display to play on");
  // With no window manager to honour the request for the full screen, the window's own size must do.
  SDL_Rect display;
  require(SDL_GetDisplayBounds(0, &display) == 0, "there is no display to play on");
  open(display, SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN,
       SDL_RENDERER_PRESENTVSYNC);
  // Showing waits up to 0.1 s for the window manager. Meanwhile the driver can get its memory ready.
  start_clearing(renderer());
  SDL_ShowWindow(handle());
  SDL_StopTextInput();
}

Window::Window(Vec2 offscreen_size) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "cannot draw off-screen");
  open({0, 0, static_cast<int>(offscreen_size.x), static_cast<int>(offscreen_size.y)}, 0, 0);
}

Window::~Window() {
  renderer_.reset();
  window_.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::open(const SDL_Rect& where, Uint32 window_flags, Uint32 renderer_flags) {
  // The renderer joins successive draws of one texture and blend into one call of the driver.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window_.reset(SDL_CreateWindow("", where.x, where.y, where.w, where.h, window_flags | SDL_WINDOW_OPENGL));
  require(window_ != nullptr, "cannot open a window with OpenGL");
  renderer_.reset(SDL_CreateRenderer(handle(), -1,
                                     renderer_flags | SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
  require(renderer_ != nullptr, "cannot draw with OpenGL");
}

Vec2 Window::size() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(handle(), &width, &height);
  return {std::max(1.0, 1.0 * width), std::max(1.0, 1.0 * height)};
}

Vec2 Window::pixel_size() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(handle(), &width, &height);
  return {std::max(1.0, 1.0 * width), std::max(1.0, 1.0 * height)};
}

}  // namespace tessaryn
