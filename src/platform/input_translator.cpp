/*
 * Turns SDL events into the messages that the program receives for pointers, keys, the wheel and a
 * lost focus. Mouse and fingers share one table of points, each free or held by one holder: a
 * press claims a point, later events find it again by its holder, and a release frees it. The
 * mouse uses point 0 alone, which a finger can hold too, so whichever presses first keeps the
 * other off it until it lets go.
 */
#include "platform/input_translator.h"

namespace tessaryn {
namespace {

std::optional<Key> key_of(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::back;
    case SDLK_LEFT: return Key::left;
    case SDLK_RIGHT: return Key::right;
    case SDLK_UP: return Key::up;
    case SDLK_DOWN: return Key::down;
    default: return std::nullopt;
  }
}

// SDL mirrors the first finger as a mouse, and can mirror the mouse as a finger; a touchpad is both.
bool is_real_mouse(Uint32 mouse) { return mouse != SDL_TOUCH_MOUSEID; }

bool is_touch_screen(SDL_TouchID device) {
  // Asking for the type of a device that has gone makes SDL reset all the others.
  for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
    if (SDL_GetTouchDevice(i) == device && SDL_GetTouchDeviceType(device) != SDL_TOUCH_DEVICE_DIRECT)
      return false;
  }
  // A device no longer in the list still counts as a touch screen, so the last events of its
  // fingers can free their points.
  return device != SDL_MOUSE_TOUCHID;
}

// In a window 100 wide, pixel 0 becomes 0.005 and pixel 99 becomes 0.995, on the same scale from 0
// to 1 that SDL gives for fingers.
Vec2 middle_of_pixel(int x, int y) { return {x + 0.5, y + 0.5}; }

}  // namespace

void InputTranslator::translate(const SDL_Event& event, Vec2 window_size) {
  switch (event.type) {
    case SDL_MOUSEMOTION: return mouse_moved(event.motion, window_size);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return mouse_button(event.button, window_size);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return finger(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return key(event.key);
    case SDL_MOUSEWHEEL:
      if (event.wheel.y != 0) program_.receive(WheelTurned{event.wheel.y});
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) lose_focus();
      return;
  }
}

void InputTranslator::mouse_moved(const SDL_MouseMotionEvent& event, Vec2 window_size) {
  // A free point 0 counts as the mouse's, so the pointer moves with no button down too.
  if (!is_real_mouse(event.which) || points_[0].holder.value_or(mouse) != mouse) return;
  move(0, place_on_screen_(middle_of_pixel(event.x, event.y) / window_size));
}

void InputTranslator::mouse_button(const SDL_MouseButtonEvent& event, Vec2 window_size) {
  if (!is_real_mouse(event.which) || event.button != SDL_BUTTON_LEFT) return;
  const Vec2 place = place_on_screen_(middle_of_pixel(event.x, event.y) / window_size);
  if (event.type == SDL_MOUSEBUTTONDOWN && !points_[0].holder) press(0, mouse, place);
  if (event.type == SDL_MOUSEBUTTONUP && points_[0].holder == mouse) release(0, place);
}

void InputTranslator::finger(const SDL_TouchFingerEvent& event) {
  if (!is_touch_screen(event.touchId)) return;
  const Holder holder{event.touchId, event.fingerId};
  const Vec2 place = place_on_screen_({event.x, event.y});
  if (const auto point = point_held_by(holder)) {
    // Only a finger coming down claims a free point; one that found none stays ignored until it is
    // lifted and put down again.
    if (event.type == SDL_FINGERUP) release(*point, place);
    else move(*point, place);
  } else if (const auto free = point_held_by(std::nullopt); free && event.type == SDL_FINGERDOWN) {
    press(*free, holder, place);
  }
}

void InputTranslator::key(const SDL_KeyboardEvent& event) {
  const auto key = key_of(event.keysym.sym);
  if (!key || event.repeat) return;
  if (event.type == SDL_KEYDOWN) program_.receive(KeyPressed{*key});
  else program_.receive(KeyReleased{*key});
}

// Held points are released where they were last seen, before the program hears of the suspension.
// The real release, if it still comes, finds no holder and is dropped.
void InputTranslator::lose_focus() {
  for (int point = 0; point < touch_point_count; ++point) {
    if (points_[point].holder) release(point, points_[point].place);
  }
  program_.receive(Suspended{});
}

// Asked for an empty holder, it gives the lowest free point.
std::optional<int> InputTranslator::point_held_by(std::optional<Holder> holder) const {
  for (int point = 0; point < touch_point_count; ++point) {
    if (points_[point].holder == holder) return point;
  }
  return std::nullopt;
}

void InputTranslator::press(int point, Holder holder, Vec2 place) {
  points_[point] = {holder, place};
  program_.receive(PointerPressed{point, place});
}

void InputTranslator::move(int point, Vec2 place) {
  points_[point].place = place;
  program_.receive(PointerMoved{point, place});
}

void InputTranslator::release(int point, Vec2 place) {
  points_[point] = {std::nullopt, place};
  program_.receive(PointerReleased{point, place});
}

}  // namespace tessaryn
