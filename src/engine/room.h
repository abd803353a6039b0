// A screen of the game as it is laid out: its size, its views, its pictures and who stands where.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/instance.h"
#include "engine/view.h"

namespace tessaryn {

struct Room {
  Room() = default;
  // View 0 shows the whole room on the whole screen; the other two are hidden.
  Room(int number, std::string_view room_name, Vec2 room_size)
      : id(number), name(room_name), size(room_size) {
    views.fill({.area = Rect::at({}, size), .port = Rect::at({}, size)});
    views[0].visible = true;
  }

  // Creation handlers run in this order once everything stands in its place.
  template <class T, class... Arguments>
  T& place(Vec2 at = {}, Arguments&&... arguments) {
    auto instance = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    instance->position = at;
    return static_cast<T&>(*placed.emplace_back(std::move(instance)));
  }

  // The topmost visible view whose port holds a point of the screen; view 0 if there is none.
  const View& view_under(Vec2 on_screen) const {
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
      if (view->visible && view->takes_pointer && view->port.contains(on_screen)) return *view;
    }
    return views[0];
  }

  int id = 0;
  std::string_view name;
  Vec2 size;
  Colour background = colours::black;
  std::array<View, 3> views;

  // All that is drawn in the room. It is resident before the room opens.
  std::vector<SpriteSet> sprites;
  std::vector<const Font*> fonts;

  Population::Instances placed;
  // When the room is left it is kept as it is, and found so on return.
  bool preserved = false;
};

}  // namespace tessaryn
