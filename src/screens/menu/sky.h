// What stands still in the main menu: deep space, two planets, and the night and air over the Earth.
#pragma once

#include "shell/game_object.h"

namespace tessaryn {

// What the 4:3 room loses of the wide scene on either side.
inline constexpr double menu_cut_43 = 341;

class o_bck_main : public GameObject {
  void on_create() override;
  void draw(Painter& painter) const override;
};

class o_black_mask : public GameObject {
  void on_create() override;
  void draw(Painter& painter) const override;
};

class o_planet : public GameObject {
 public:
  explicit o_planet(const Sprite& picture) : GameObject(&picture) {}

 private:
  void on_create() override;
};

}  // namespace tessaryn
