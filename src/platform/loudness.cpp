/*
 * Scales samples in place, a stereo frame at a time, and leaves a trailing half frame untouched.
 * The fader locks its mutex both to set and to apply a gain; the limiter has no lock and carries
 * its state between calls, so blocks must reach it in order.
 */
#include "platform/loudness.h"

#include <algorithm>
#include <cmath>

namespace tessaryn {
namespace {

constexpr double full_scale = 32767;
// Below full_scale, as ducking may recover for some 88 frames before a held peak comes out, which
// lifts 32000 to about 32150.
constexpr double ceiling = 32000;
// Each frame's share of about 20 dB a second.
constexpr double recovery = 1 + 2.3 / sample_rate;

void amplify(std::span<std::int16_t> frame, double gain) {
  for (std::int16_t& sample : frame)
    sample = static_cast<std::int16_t>(std::lrint(std::clamp(sample * gain, -full_scale, full_scale)));
}

}  // namespace

void Fader::glide_to(double gain, double milliseconds) {
  const std::lock_guard lock(mutex_);
  target_ = gain;
  frames_left_ = milliseconds * sample_rate / 1000;
  if (!(frames_left_ >= 1)) gain_ = gain;
}

void Fader::apply(std::span<std::int16_t> samples) {
  const std::lock_guard lock(mutex_);
  for (; samples.size() >= speaker_count; samples = samples.subspan(speaker_count)) {
    // Dividing by the frames left makes equal steps: from 0 to 1 in 4 frames gives 0.25, 0.5,
    // 0.75, 1.
    gain_ = frames_left_ >= 1 ? gain_ + (target_ - gain_) / frames_left_-- : target_;
    amplify(samples.first(speaker_count), gain_);
  }
}

void Limiter::apply(std::span<std::int16_t> samples, double gain) {
  for (; samples.size() >= speaker_count; samples = samples.subspan(speaker_count)) {
    const auto frame = samples.first(speaker_count);
    prepare_for(std::max(std::abs(frame[0]), std::abs(frame[1])) * gain);
    std::ranges::swap_ranges(frame, held_back_[oldest_]);
    oldest_ = (oldest_ + 1) % look_ahead_frames;
    amplify(frame, gain * ducking_);
  }
}

void Limiter::prepare_for(double peak) {
  if (peak * target_ > ceiling) {
    target_ = ceiling / peak;
    // A peak of 64000 needs 0.5, so from 1 the ducking falls by 0.5 / 88 a frame. The steeper fall
    // wins, so that an earlier peak is still met in time.
    fall_ = std::max(fall_, (ducking_ - target_) / look_ahead_frames);
    frames_to_peak_ = look_ahead_frames;
  }
  if (frames_to_peak_ > 0) {
    --frames_to_peak_;
    ducking_ = std::max(target_, ducking_ - fall_);
  } else {
    fall_ = 0;
    target_ = ducking_ = std::min(1.0, ducking_ * recovery);
  }
}

}  // namespace tessaryn
