// The two jobs given to sox: making a raw waveform, and running a finished mix through its effects.
#pragma once

#include <vector>

#include "clip.h"
#include "programs.h"

namespace tessaryn::audio {

using Wave = std::vector<float>;  // mono

// `generator` is what follows the length in sox's `synth` effect. The result peaks at 1.
Wave synthesise(double seconds, const Words& generator, const Words& effects);

// Leaves room after the clip for echoes to ring out. The result has no particular level.
Clip apply_effects(Clip clip, const Words& effects);

}  // namespace tessaryn::audio
