// Two plain ways to darken a room.
#pragma once

#include "shell/game_object.h"

namespace tessaryn {

class o_rectangle : public GameObject {
  void on_create() override { opacity = 0.5; }
  void draw(Painter& painter) const override {
    painter.rectangle(Rect::at({}, room_size()), colours::black, opacity);
  }
};

// From its position to the room's far corner, in its own tint and opacity.
class o_pause_mask : public GameObject {
  void on_create() override { tint = colours::black; }
  void draw(Painter& painter) const override {
    painter.rectangle(Rect::at(position, room_size() - position), tint, opacity);
  }
};

}  // namespace tessaryn
