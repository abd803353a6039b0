// The banner that announces the next wave.
#pragma once

#include "assets/sprites/battle.h"
#include "battle/banner.h"

namespace tessaryn {

class o_levelup : public Banner {
 public:
  o_levelup() : Banner(s_levelup, 90) {}

 private:
  void on_create() override {
    Banner::on_create();
    sc_sound(sd_appear);
  }
};

}  // namespace tessaryn
