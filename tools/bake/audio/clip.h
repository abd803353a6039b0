// A stretch of stereo sound in memory, and the measuring and mastering that every baked file goes through.
#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace tessaryn::audio {

constexpr int sample_rate = 44100;

struct Frame {
  float left = 0;
  float right = 0;
};

using Clip = std::vector<Frame>;

std::size_t frames_in(double seconds);
double gain_of(double decibels);

double peak(const Clip& clip);
void amplify(Clip& clip, double gain);

// Cuts off the inaudible end, fades both ends to zero and brings the loudest 50 ms to `loudness` (dB RMS).
void master_one_shot(Clip& clip, double loudness);
// Folds whatever rings on after `frames` into the start and brings the whole to `loudness` (dB RMS).
void master_loop(Clip& clip, std::size_t frames, double loudness);

// 16-bit PCM behind the canonical 44-byte header.
void write_wav(const Clip& clip, const std::filesystem::path& file);

}  // namespace tessaryn::audio
