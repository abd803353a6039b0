/*
 * Runs the mixer on SDL's dummy audio driver, or on none, and tests Fader and Limiter directly on
 * arrays of samples. The driver is picked through an environment variable, which has to be set
 * before an SdlMixer is made. The loudness tests need no device: they fill a buffer, apply one
 * effect in place and look at single samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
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
  // Sounds 1 and 2 share the lowest priority, so the older, 1, gives way. Its voice is now stale,
  // and stopping it must not silence sound 4 in its place.
  play(4, 5);
  mixer.stop(stale);
  EXPECT_EQ(playing(), "024");
  mixer.stop(play(5, 5));
  EXPECT_EQ(playing(), "04");
  mixer.stop(*all_sounds[0]);
  EXPECT_EQ(playing(), "4");
}

TEST(SdlMixer, PlaysADamagedRecordingAsSilenceAfterOneComplaint) {
  namespace fs = std::filesystem;
  setenv("SDL_AUDIODRIVER", "dummy", true);
  const fs::path folder = fs::temp_directory_path() / ("tessaryn-sounds-" + std::to_string(getpid()));
  fs::create_directories(folder);
  for (const fs::directory_entry& file : fs::directory_iterator(TESSARYN_BAKED_SOUNDS)) {
    fs::create_symlink(file.path(), folder / file.path().filename());
  }
  // The function at index n spoils the file of sound n. Sound 5 then loses its file altogether,
  // and sound 6 is the first left whole.
  const auto damaged = std::to_array<std::function<std::string(std::string)>>({
      [](std::string) { return ""; },
      [](std::string wav) { return wav.substr(0, 30); },
      [](std::string wav) { return wav.substr(0, wav.size() - 4); },
      [](std::string wav) { return wav.replace(22, 1, 1, '\1'); },  // mono
      [](std::string wav) { return wav.replace(0, 4, "RIFX"); },
  });
  const auto file_of = [&](int n) { return folder / (std::string(all_sounds[n]->name) + ".wav"); };
  for (int n = 0; n < std::ssize(damaged); ++n) {
    std::ifstream in(file_of(n), std::ios::binary);
    const std::string wav{std::istreambuf_iterator<char>(in), {}};
    // The file is a link to the baked sound; without removing it first, the write would go through
    // the link and damage the original.
    fs::remove(file_of(n));
    std::ofstream(file_of(n), std::ios::binary) << damaged[n](wav);
  }
  const int missing = std::ssize(damaged);
  fs::remove(file_of(missing));

  testing::internal::CaptureStderr();
  SdlMixer mixer(folder);
  const std::string complaints = testing::internal::GetCapturedStderr();
  fs::remove_all(folder);
  EXPECT_EQ(std::ranges::count(complaints, '\n'), missing + 1) << complaints;
  for (int n = 0; n <= missing; ++n) {
    EXPECT_NE(complaints.find(file_of(n).string() + " cannot be read; it plays as silence"),
              std::string::npos)
        << all_sounds[n]->name;
  }

  testing::internal::CaptureStderr();
  for (int n = 0; n <= missing; ++n) {
    for (Repeat repeat : {Repeat::once, Repeat::loop}) {
      const Voice voice = mixer.play(*all_sounds[n], 1, repeat, 1);
      EXPECT_EQ(voice, Voice::none);
      // Callers may hand on what play returned without a check, so Voice::none has to be accepted
      // here.
      mixer.set_gain(voice, 0.5, 100);
      EXPECT_FALSE(mixer.is_playing(*all_sounds[n]));
    }
  }
  const Sound& whole = *all_sounds[missing + 1];
  EXPECT_NE(mixer.play(whole, 1, Repeat::loop, 1), Voice::none);
  EXPECT_TRUE(mixer.is_playing(whole));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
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
  // Half a second into a one-second glide from 1 to 0.2 the gain is 0.6, and 10000 becomes 6000.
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
  // The limiter delays its output by the frames it looks ahead, so input frame n is found that
  // much later.
  const auto heard = [&](int frame) { return samples[(frame + Limiter::look_ahead_frames) * speaker_count]; };

  EXPECT_EQ(heard(525), 12000);
  // The tone peaks at frame 25 of every 100. At gain 6 the blast would reach 180000, so it is
  // turned down to about 32000, while the quiet tone keeps its full 2000 * 6 = 12000 before and
  // long after.
  EXPECT_NEAR(heard(1025), 32000, 300);
  // A limiter that merely cut off the tops would already be at its ceiling here, where the sine
  // stands at 0.59 and the amplified blast is far above the 16-bit range.
  EXPECT_LT(heard(1010), 28000) << "still on its way up";
  EXPECT_LT(std::ranges::max(samples), 32500);
  EXPECT_EQ(heard(80025), 12000);
}

}  // namespace
}  // namespace tessaryn
