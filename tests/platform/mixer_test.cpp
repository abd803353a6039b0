#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/sounds.h"
#include "platform/sdl_mixer.h"

namespace tessaryn {
namespace {

TEST(SdlMixer, TheOldestVoiceOfTheLowestPriorityGivesWay) {
  setenv("SDL_AUDIODRIVER", "dummy", true);
  SdlMixer mixer;
  mixer.set_channel_count(3);
  const auto play = [&](int n, int priority) {
    return mixer.play(*all_sounds[n], priority, Repeat::loop, 1);
  };
  const auto playing = [&] {
    std::string numbers;
    for (int n = 0; n < 6; ++n) numbers += mixer.is_playing(*all_sounds[n]) ? std::to_string(n) : "";
    return numbers;
  };
  play(0, 9);
  const Voice stale = play(1, 5);
  play(2, 5);
  EXPECT_EQ(play(3, 4), Voice::none);
  play(4, 5);
  mixer.stop(stale);
  EXPECT_EQ(playing(), "024");
  mixer.stop(play(5, 5));
  EXPECT_EQ(playing(), "04");
  mixer.stop(*all_sounds[0]);
  EXPECT_EQ(playing(), "4");
}

TEST(SdlMixer, IsSilentWithoutADevice) {
  setenv("SDL_AUDIODRIVER", "none at all", true);
  SdlMixer mixer;
  mixer.set_channel_count(128);
  mixer.set_gain(mixer.play(*all_sounds[0], 1, Repeat::loop, 1), 0.5, 100);
  EXPECT_FALSE(mixer.is_playing(*all_sounds[0]));
}

TEST(Loudness, AFadeIsEven) {
  constexpr int second = sample_rate * speaker_count;
  std::vector<std::int16_t> samples(2 * second, 10000);
  Fader fader;
  fader.glide_to(0.2, 1000);
  fader.apply(samples);
  EXPECT_NEAR(samples[0], 10000, 2);
  EXPECT_NEAR(samples[second / 2], 6000, 2);
  EXPECT_EQ(samples.back(), 2000);
}

TEST(Loudness, TheLimiterDucksOnlyWhatWouldClipAndFlattensNoPeak) {
  const auto tone = [](int frame) {
    const bool blast = frame >= 1000 && frame < 3000;
    return static_cast<std::int16_t>((blast ? 30000 : 2000) * std::sin(frame * std::numbers::pi / 50));
  };
  std::vector<std::int16_t> samples;
  for (int frame = 0; frame < 2 * sample_rate; ++frame)
    samples.insert(samples.end(), speaker_count, tone(frame));
  Limiter().apply(samples, 6);
  const auto heard = [&](int frame) { return samples[(frame + Limiter::look_ahead_frames) * speaker_count]; };

  EXPECT_EQ(heard(525), 12000);
  EXPECT_NEAR(heard(1025), 32000, 300);
  EXPECT_LT(heard(1010), 28000) << "still on its way up";
  EXPECT_LT(std::ranges::max(samples), 32500);
  EXPECT_EQ(heard(80025), 12000);
}

}  // namespace
}  // namespace tessaryn
