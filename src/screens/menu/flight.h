// What the menu's aliens and missiles share: each flies one of eleven fixed paths, out of the distance
// and toward the viewer.
#pragma once

#include <array>

#include "screens/menu/depths.h"
#include "shell/game_object.h"

namespace tessaryn {

inline constexpr int menu_path_count = 11;

// Paths are known by their numbers, 1 to 11.
struct PathSet {
  std::array<Path, menu_path_count> paths;

  const Path& operator[](int number) const { return paths.at(number - 1); }
  static int after(int number) { return number % menu_path_count + 1; }
};

class MenuFlier : public GameObject {
 public:
  using GameObject::GameObject;

 protected:
  // The wide rooms have further to go.
  double hurried(double value) const { return layout().wide() ? value * 1.22 : value; }
  void fly(const Path& path, double path_scale) {
    follow(path, {.speed = speed, .scale = path_scale, .start = PathStart::absolute});
  }

  // How far forward a flier has come when it has its full size.
  static constexpr double approach_depth = 2.4;
};

}  // namespace tessaryn
