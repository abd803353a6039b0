// The Mothership takes three hits, and lets one of her two Rescue Pods go at each of the first two. A pod is
// a ship of its own: no kill of the wave, but the wave does not end while it lives.
#pragma once

#include "aliens/enemy.h"

namespace tessaryn {

class o_alien_rescue : public o_enemy {
 public:
  o_alien_rescue() : o_enemy(AlienKind::alien_rescue) {}

 private:
  void on_create() override;
  void on_path_end() override;
  void park() override;
};

// The ways out of the left and the right dock.
extern const Path p_rescue_0;
extern const Path p_rescue_1;

class o_alien_mothership : public o_enemy {
 public:
  o_alien_mothership() : o_enemy(AlienKind::alien_mothership) {}

  void revive() override;

  int capsules_left = 2;  // pods still aboard

 private:
  void sc_alien_behavior() override { sc_alien_mothership_behavior(); }
  void draw(Painter& painter) const override;

  void sc_alien_mothership_behavior();
  void release_pod(Vec2 dock, const Path& way_out);
};

}  // namespace tessaryn
