// What the mixer does to samples: 16-bit, left and right in turn, 44.1 kHz.
#pragma once

#include <cstdint>
#include <mutex>
#include <span>

namespace tessaryn {

inline constexpr int sample_rate = 44100;
inline constexpr int speaker_count = 2;

// A gain that glides to a new level sample by sample. The game sets it while the sound thread applies it.
class Fader {
 public:
  void glide_to(double gain, double milliseconds);
  void apply(std::span<std::int16_t> samples);

 private:
  std::mutex mutex_;
  double gain_ = 1;
  double target_ = 1;
  double frames_left_ = 0;
};

// Amplifies a mix, but ducks for a moment wherever that would clip.
class Limiter {
 public:
  void apply(std::span<std::int16_t> samples, double gain);

 private:
  double ducking_ = 1;
};

}  // namespace tessaryn
