#include <gtest/gtest.h>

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

TEST(Loudness, AFadeIsEvenAndTheLimiterDucksOnlyWhatWouldClip) {
  constexpr int second = sample_rate * speaker_count;
  std::vector<std::int16_t> samples(2 * second, 10000);
  Fader fader;
  fader.glide_to(0.2, 1000);
  fader.apply(samples);
  EXPECT_NEAR(samples[0], 10000, 2);
  EXPECT_NEAR(samples[second / 2], 6000, 2);
  EXPECT_EQ(samples.back(), 2000);

  Limiter().apply(samples, 6);
  EXPECT_NEAR(samples[0], 32000, 767);
  EXPECT_GT(std::ranges::min(samples), 0);
  EXPECT_NEAR(samples.back(), 12000, 20);
}

}  // namespace
}  // namespace tessaryn
