// The whirlpool in space through which the Martians come. It is five layers about one centre; the
// innermost, the core, must be placed first, and sends the aliens out.
#pragma once

#include "screens/menu/flight.h"
#include "screens/menu/generation.h"

namespace tessaryn {

// A layer that lasts.
class VortexLayer : public GameObject {
 protected:
  VortexLayer(const Sprite& picture, int layer, double degrees_a_step);

 private:
  void on_create() override;
  void on_step() override { angle += f(turn); }

  double turn;
};

// The outer arms.
class o_vortex1 : public VortexLayer {
 public:
  o_vortex1();
};

// The funnel.
class o_vortex2 : public VortexLayer {
 public:
  o_vortex2();
};

// The glow.
class o_vortex3 : public Generation {
 public:
  o_vortex3();

 private:
  void on_create() override;
  void on_step() override;
  void make_successor() override { create<o_vortex3>(position).opacity = 0; }
};

// The lightning.
class o_vortex4 : public VortexLayer {
 public:
  o_vortex4();
};

// The core.
class o_vortex5 : public Generation {
 public:
  explicit o_vortex5(const PathSet& alien_paths);

  const PathSet& paths;
  int path = 7;          // of the next alien
  bool starting = true;  // the room's first core hurries, so that the sky is soon busy

 private:
  void on_step() override;
  void make_successor() override;

  void send_aliens();
  Vec2 mouth() const;

  int step_count = 45;
};

}  // namespace tessaryn
