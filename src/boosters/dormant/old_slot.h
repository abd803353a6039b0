// An earlier booster slot: a bare frame at full size, which knows neither start boxes nor the selection.
#pragma once

#include "assets/sprites/booster_icons.h"
#include "boosters/booster_place.h"

namespace tessaryn {

class o_booster_place_old : public o_booster_place {
 private:
  void on_create() override {
    depth = depths::slot;
    position.y -= f(18);
    counter_offset = {22, 18};
    tag_speed = 1 / layout().factor();
    sc_booster_place_number();
  }

  void draw(Painter& painter) const override {
    if (!shown()) return;
    draw_full_tag(painter);
    painter.sprite(s_booster, position, {.scale = f(1)});
  }
};

}  // namespace tessaryn
