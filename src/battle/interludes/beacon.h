// The beacon: a searchlight rises over the town, sweeps the sky with its sign for ten seconds, and sinks.
#pragma once

#include "battle/interludes/interlude.h"
#include "ui/pulse.h"

namespace tessaryn {

class o_beacon : public Actor {
 public:
  o_beacon();

 private:
  void on_create() override;
  void on_step() override;
  void draw(Painter& painter) const override;

  Pulse swing{0, 45, 0.5};
  bool shrinking = false;
  PausedAlarm show_end{this, [this] { shrinking = true; }};
};

}  // namespace tessaryn
