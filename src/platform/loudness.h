// What the mixer does to samples: 16-bit, left and right in turn, 44.1 kHz.
#pragma once

#include <array>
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

// Amplifies a mix, but ducks for a moment wherever that would clip. It holds the sound back by 2 ms, so
// that it can duck smoothly ahead of a peak and need not flatten it.
class Limiter {
 public:
  static constexpr int look_ahead_frames = 88;

  void apply(std::span<std::int16_t> samples, double gain);

 private:
  void prepare_for(double peak);

  std::array<std::array<std::int16_t, speaker_count>, look_ahead_frames> held_back_{};
  int oldest_ = 0;
  double ducking_ = 1;
  double target_ = 1;  // the ducking that the loudest frame held back needs
  double fall_ = 0;    // toward it, with each frame
  int frames_to_peak_ = 0;
};

}  // namespace tessaryn
