// The hall in which the pre-level screen stands, and its flickering lamp.
#pragma once

#include "shell/game_object.h"

namespace tessaryn {

// Where a point of the wide picture is in the room.
Vec2 in_workshop(const Layout& layout, Vec2 point);
// The top left corner of the console that carries the carousel and Play.
constexpr Vec2 console_corner(const Layout& layout) { return layout.f(layout.wide() ? 547 : 230, 1170); }

class o_bck_prelevel : public GameObject {
  void on_create() override;
  void draw(Painter& painter) const override;
};

class o_lamp_light_ipad : public GameObject {
  void on_create() override;
  void flicker();

  int stage = 0;
  int blink = 0;  // flickers so far in a series
  Alarm countdown{this, [this] { flicker(); }};
};

}  // namespace tessaryn
