// Measures the baked sounds and music for the faults that an ear would catch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "assets/sounds.h"
#include "bake/audio/programs.h"

namespace tessaryn {
namespace {

using Samples = std::vector<double>;  // left and right in turn; full scale is 1
using Stretch = std::span<const double>;

// Counted in 16-bit words: 44 bytes, the size of a plain WAV header. A longer header would be read
// as sound.
constexpr std::size_t header_words = 22;

// Rounds down to whole frames before doubling, so the result is even and a stretch cut with it
// starts on a left sample. For 0.001 seconds: 44.1 becomes 44 frames, or 88 samples.
constexpr std::size_t samples_in(double seconds) { return 2 * static_cast<std::size_t>(seconds * 44100); }

bool is_track(const Sound& sound) { return sound.name.starts_with("mu_"); }

Samples load(const Sound& sound) {
  const std::filesystem::path folder = TESSARYN_BAKED_SOUNDS;
  const auto words = audio::read_raw<std::int16_t>(folder / (std::string(sound.name) + ".wav"));
  Samples samples(words.begin() + header_words, words.end());
  for (double& sample : samples) sample /= 32768;
  return samples;
}

// Level of the largest swing in either direction against full scale: 0.5 gives about -6 dB, and
// silence gives minus infinity. The stretch must not be empty.
double peak_db(Stretch samples) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  return 20 * std::log10(std::max(-lowest, highest));
}

double rms_db(Stretch samples) {
  double sum = 0;
  for (const double sample : samples) sum += sample * sample;
  // Ten times the logarithm of the mean square equals twenty times that of its root, so no square
  // root is needed. A constant 0.1 gives -20 dB.
  return 10 * std::log10(sum / samples.size());
}

std::vector<double> levels_over_time(Stretch samples, double seconds) {
  // A sound shorter than the window is measured as a whole, so it still yields one level.
  const std::size_t window = std::min(samples_in(seconds), samples.size());
  std::vector<double> levels;
  // Windows overlap by half, so a short loud or quiet passage is not hidden by being split between
  // two of them.
  for (std::size_t start = 0; start + window <= samples.size(); start += window / 2) {
    levels.push_back(rms_db(samples.subspan(start, window)));
  }
  return levels;
}

double largest_step(Stretch samples) {
  double largest = 0;
  // Compares with the sample two places back, which is the same channel's previous one; neighbours
  // in the list are left and right.
  for (std::size_t i = 2; i < samples.size(); ++i)
    largest = std::max(largest, std::abs(samples[i] - samples[i - 2]));
  return largest;
}

TEST(Audio, EffectsStartAtOnceAndNeitherClickNorClip) {
  for (const Sound* sound : all_sounds) {
    if (is_track(*sound)) continue;
    SCOPED_TRACE(sound->name);
    const Samples samples = load(*sound);
    const Stretch all = samples;
    ASSERT_GT(all.size(), samples_in(0.04));
    EXPECT_LT(all.size(), samples_in(6));
    EXPECT_LT(peak_db(all), -6);
    // Some sound must come within the first tenth of a second, or the effect would seem late.
    // Effects may be shorter than that, hence the min.
    EXPECT_GT(peak_db(all.first(std::min(samples_in(0.1), all.size()))), -45);
    // The first frame has to lie near zero, since a jump from silence is heard as a click. -70 dB
    // is about 10 of the 32768 units.
    EXPECT_LT(peak_db(all.first(2)), -70);
    EXPECT_LT(peak_db(all.last(samples_in(0.001))), -50);
  }
}

TEST(Audio, TracksLoopWithoutGapOrClick) {
  for (const Sound* sound : all_sounds) {
    if (!is_track(*sound)) continue;
    SCOPED_TRACE(sound->name);
    Samples samples = load(*sound);
    ASSERT_GE(samples.size(), samples_in(45));
    EXPECT_LT(peak_db(samples), -6);

    // Turned so that the seam lies one second in.
    std::ranges::rotate(samples, samples.end() - samples_in(1));
    const Stretch all = samples;
    EXPECT_GT(std::ranges::min(levels_over_time(all, 0.5)), rms_db(all) - 18);
    // After the turn, the track's last 20 ms lie just before the one-second mark and its opening
    // just after it.
    const Stretch before = all.subspan(samples_in(0.98), samples_in(0.02));
    const Stretch after = all.subspan(samples_in(1), samples_in(0.02));
    EXPECT_GT(rms_db(after.first(samples_in(0.002))), rms_db(before) - 10) << "the tail is cut off";
    // The four samples are the last frame and the first one, so the step measured is the jump
    // across the seam. It may be at most half as large again as the steps leading up to it.
    EXPECT_LE(largest_step(all.subspan(samples_in(1) - 2, 4)), 1.5 * largest_step(before));
  }
}

TEST(Audio, TracksAreEquallyLoudAndUnderEveryEffect) {
  std::vector<double> tracks;
  for (const Sound* sound : all_sounds) {
    if (is_track(*sound)) tracks.push_back(rms_db(load(*sound)));
  }
  const auto [quietest, loudest] = std::ranges::minmax(tracks);
  EXPECT_LT(loudest - quietest, 3);
  EXPECT_GT(quietest, -32);

  for (const Sound* sound : all_sounds) {
    if (is_track(*sound)) continue;
    // Takes the loudest 50 ms of the effect, since an average over its fading tail would
    // understate how well it stands out.
    EXPECT_GT(std::ranges::max(levels_over_time(load(*sound), 0.05)), loudest) << sound->name;
  }
}

TEST(Audio, ADozenEffectsFitOverTheBattleMusic) {
  constexpr double step = 1.0 / 60;
  const std::vector volley{&sd_explosion_big, &sd_explosion_1,     &sd_explosion_2,   &sd_explosion_3,
                           &sd_explosion_1,   &sd_rocket_launch_1, &sd_tesla_shot_1,  &sd_laser_shot_2,
                           &sd_bullet,        &sd_bullet_hit,      &sd_alien_missile, &sd_coin_collected};
  Samples mix = load(mu_level3);
  for (std::size_t i = 0; i < volley.size(); ++i) {
    const Samples effect = load(*volley[i]);
    // One effect a step, and the volley again and again, so that it meets every part of the track.
    for (auto at = samples_in(i * step); at + effect.size() <= mix.size(); at += samples_in(1)) {
      // The sum is kept in doubles and may pass 1 without being cut off, which lets the peak check
      // below see an overflow. Both offsets are even, so left is added to left.
      for (std::size_t n = 0; n < effect.size(); ++n) mix[at + n] += effect[n];
    }
  }
  EXPECT_LT(peak_db(mix), 0);
}

}  // namespace
}  // namespace tessaryn
