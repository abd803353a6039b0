// Music from an ABC score: abc2midi reads it and fluidsynth plays it with a General MIDI sound font.
#pragma once

#include <filesystem>

#include "clip.h"

namespace tessaryn::audio {

// A score with a `%%loop` line becomes a seamless loop of that many quarter notes; any other rings out.
Clip render_score(const std::filesystem::path& score, const std::filesystem::path& sound_font);

}  // namespace tessaryn::audio
