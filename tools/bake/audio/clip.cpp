/*
 * Measures, masters and writes stereo clips. Both mastering functions change the clip in place and
 * end in set_loudness, which scales it from its measured RMS level to the wanted one and then
 * bends the peaks. That keeps mastered samples within the ceiling of 0.45, so they fit the 16 bits
 * that write_wav gives them.
 */
#include "clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/wav_header.h"

namespace tessaryn::audio {
namespace {

constexpr double loudness_window = 0.05;
constexpr double inaudible = -54;  // dB under the peak
constexpr double fade_in = 0.0005;
constexpr double fade_out = 0.01;

// Peaks above the knee are bent towards the ceiling, which keeps room for other sounds in the mix.
constexpr double knee = 0.3;
constexpr double ceiling = 0.45;

double magnitude(Frame frame) { return std::max(std::abs(frame.left), std::abs(frame.right)); }

void amplify(Frame& frame, double gain) {
  frame.left *= static_cast<float>(gain);
  frame.right *= static_cast<float>(gain);
}

double rms(std::span<const Frame> frames) {
  double sum = 0;
  for (const auto [left, right] : frames) sum += left * left + right * right;
  return std::sqrt(sum / (2.0 * frames.size()));
}

double loudest_moment(std::span<const Frame> frames) {
  // The window is 2205 frames and moves on by 276, so neighbouring windows overlap; a shorter clip
  // is measured whole. The + 1 below keeps the step above zero. An empty clip yields 0, which
  // set_loudness refuses.
  const std::size_t window = std::min(frames_in(loudness_window), frames.size());
  double loudest = 0;
  for (std::size_t start = 0; start + window <= frames.size(); start += window / 8 + 1) {
    loudest = std::max(loudest, rms(frames.subspan(start, window)));
  }
  return loudest;
}

float soften(float sample) {
  const double excess = std::abs(sample) - knee;
  if (excess <= 0) return sample;
  constexpr double room = ceiling - knee;
  // The curve leaves the knee with a slope of 1, so there is no corner: 0.3 stays 0.3, 0.45
  // becomes about 0.41, and nothing passes 0.45.
  return static_cast<float>(std::copysign(knee + room * std::tanh(excess / room), sample));
}

void set_loudness(Clip& clip, double measured, double loudness) {
  // Put this way round, the test also refuses NaN, which `measured <= 0` would let through.
  if (!(measured > 0)) throw std::runtime_error("the sound is silent");
  audio::amplify(clip, gain_of(loudness) / measured);
  // Bending comes after the gain, so a clip with high peaks ends a little below the wanted
  // loudness.
  for (Frame& frame : clip) frame = {soften(frame.left), soften(frame.right)};
}

void fade_from_silence(auto frame, std::size_t count) {
  // The first frame visited becomes 0 and the gain stays just under 1. Given a reverse iterator,
  // the same ramp fades out the end.
  for (std::size_t i = 0; i < count; ++i) amplify(*frame++, static_cast<double>(i) / count);
}

void append_little_endian(std::string& bytes, std::uint32_t value, int size) {
  // Low byte first; a sample of -2, converted to unsigned, gives FE FF.
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

std::size_t frames_in(double seconds) { return static_cast<std::size_t>(std::lround(seconds * sample_rate)); }

// Decibels of amplitude: -20 gives 0.1.
double gain_of(double decibels) { return std::pow(10, decibels / 20); }

double peak(const Clip& clip) {
  double highest = 0;
  for (const Frame frame : clip) highest = std::max(highest, magnitude(frame));
  return highest;
}

void amplify(Clip& clip, double gain) {
  for (Frame& frame : clip) amplify(frame, gain);
}

void master_one_shot(Clip& clip, double loudness) {
  // About 0.002 of the peak. In a silent clip this is 0, so every frame is cut off and
  // set_loudness throws.
  const double floor = peak(clip) * gain_of(inaudible);
  while (!clip.empty() && magnitude(clip.back()) <= floor) clip.pop_back();

  fade_from_silence(clip.begin(), std::min(frames_in(fade_in), clip.size()));
  fade_from_silence(clip.rbegin(), std::min(frames_in(fade_out), clip.size()));
  set_loudness(clip, loudest_moment(clip), loudness);
}

void master_loop(Clip& clip, std::size_t frames, double loudness) {
  if (frames == 0 || clip.size() < frames) throw std::runtime_error("the music is shorter than its loop");

  // Only the tail beyond the loop is faded, so the loop's own frames keep their level.
  fade_from_silence(clip.rbegin(), std::min(frames_in(fade_out), clip.size() - frames));
  for (std::size_t i = frames; i < clip.size(); ++i) {
    // The remainder lets a tail longer than the loop wrap repeatedly: with 100 frames, both 130
    // and 230 land on 30.
    clip[i % frames].left += clip[i].left;
    clip[i % frames].right += clip[i].right;
  }
  clip.resize(frames);
  set_loudness(clip, rms(clip), loudness);
}

void write_wav(const Clip& clip, const std::filesystem::path& file) {
  constexpr int channels = 2;
  constexpr int sample_bytes = 2;
  constexpr int frame_bytes = channels * sample_bytes;
  const auto data_bytes = static_cast<std::uint32_t>(clip.size() * frame_bytes);

  std::string bytes = wav_header(channels, sample_rate, data_bytes);
  for (const auto [left, right] : clip) {
    for (const float sample : {left, right}) {
      append_little_endian(bytes, static_cast<std::uint32_t>(std::lround(sample * INT16_MAX)), sample_bytes);
    }
  }

  std::ofstream out(file, std::ios::binary);
  if (!(out << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace tessaryn::audio
