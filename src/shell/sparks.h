// The three sparkles: stars that flare where they are made, turn a little and fade.
#pragma once

#include "engine/particles.h"

namespace tessaryn {

extern const ParticleType spark_main;
extern const ParticleType spark_main_big;
extern const ParticleType spark_level;

}  // namespace tessaryn
