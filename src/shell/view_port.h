// Holds the multiplier of every screen shake: a small screen needs a larger jolt to feel the same.
#pragma once

#include "shell/game_object.h"

namespace tessaryn {

// A phone or tablet system on anything but a tablet.
bool is_phone(const Device& device);

class o_view_port : public GameObject {
 public:
  double value = 1;

 private:
  void on_create() override;
};

}  // namespace tessaryn
