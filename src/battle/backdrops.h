// The battle's sky and ground. Each is a wide picture in two halves, of which a 4:3 room shows the middle.
#pragma once

#include "shell/game_object.h"
#include "shell/halves.h"

namespace tessaryn {

extern const Halves battle_sky;
extern const Halves battle_ground;

class o_bck_level : public GameObject {
  void on_create() override;
  void draw(Painter& painter) const override;
};

class o_bck_ground_level : public GameObject {
  void on_create() override;
  void draw(Painter& painter) const override;
};

}  // namespace tessaryn
