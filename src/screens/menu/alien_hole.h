// A Martian ship of the main menu. It leaves the vortex as a dark speck, and brightens and grows as it
// rocks along its path.
#pragma once

#include "screens/menu/flight.h"
#include "ui/pulse.h"

namespace tessaryn {

class o_vortex5;

class o_alien_hole : public MenuFlier {
 public:
  using MenuFlier::fly;

  // Takes the path that is next at the core that sent it.
  void sc_set_path(const o_vortex5& parent);

 private:
  void on_create() override;
  void on_step() override;
  void on_path_end() override { destroy(); }
  void on_outside_room() override;

  void brighten(int by);

  Pulse rocking{0, 0, 0};
  bool out = false;  // of the vortex's shadow
  int color = 0;     // brightening so far
};

}  // namespace tessaryn
