#include "platform/loudness.h"

#include <algorithm>
#include <cmath>

namespace tessaryn {
namespace {

constexpr double ceiling = 32000;
constexpr double recovery_seconds = 0.2;

void amplify(std::span<std::int16_t> frame, double gain) {
  for (std::int16_t& sample : frame) sample = static_cast<std::int16_t>(std::lrint(sample * gain));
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
    gain_ = frames_left_ >= 1 ? gain_ + (target_ - gain_) / frames_left_-- : target_;
    amplify(samples.first(speaker_count), gain_);
  }
}

void Limiter::apply(std::span<std::int16_t> samples, double gain) {
  for (; samples.size() >= speaker_count; samples = samples.subspan(speaker_count)) {
    const double peak = std::max(std::abs(samples[0]), std::abs(samples[1])) * gain;
    ducking_ += (1 - ducking_) / (recovery_seconds * sample_rate);
    if (peak * ducking_ > ceiling) ducking_ = ceiling / peak;
    amplify(samples.first(speaker_count), gain * ducking_);
  }
}

}  // namespace tessaryn
