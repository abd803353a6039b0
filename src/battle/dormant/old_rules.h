// Earlier rules for sending aliens and capsules and for the laser, which no battle follows any more.
#pragma once

#include "aliens/enemy.h"
#include "battle/laser.h"

namespace tessaryn {

// One roll decides both whether a Scout comes and which other kind does.
void sc_spawn_normal(o_level& battle);

// A bonus capsule in the middle of the sky.
void sc_powerup(const GameObject& caller);

// Every ship but a Scout or a Hunter is spared for half a second after a hit.
void sc_laser_hit(o_enemy& alien);

// The tip of a beam that darkens what lies behind it.
class BoundLaserTip : public o_laser_help {
 public:
  explicit BoundLaserTip(o_laserbeam& anchor) : o_laser_help(anchor) { glow_blend = Blend::subtract; }
};

}  // namespace tessaryn
