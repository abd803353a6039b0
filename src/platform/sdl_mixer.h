// Plays the baked sounds on SDL_mixer's channels, straight from their files in memory. With no audio
// device it has no channels, and so is silent. A sound whose file is damaged is silent too: it never plays,
// so the game's music sees it as stopped.
#pragma once

#include <SDL_mixer.h>

#include <atomic>
#include <deque>
#include <map>

#include "engine/ports/mixer.h"
#include "platform/baked_files.h"
#include "platform/loudness.h"

namespace tessaryn {

class SdlMixer final : public Mixer {
 public:
  // The sounds' files are found in `folder`, under the baked files unless it is absolute.
  explicit SdlMixer(const std::filesystem::path& folder = "sounds");
  ~SdlMixer() override;

  void set_channel_count(int channels) override;
  void set_master_gain(double gain) override;

  Voice play(const Sound& sound, int priority, Repeat repeat, double gain) override;
  void set_gain(Voice voice, double gain, double fade_ms) override;
  bool is_playing(const Sound& sound) const override;

  void stop(Voice voice) override;
  void stop(const Sound& sound) override;
  void stop_all() override;

 private:
  struct Recording {
    explicit Recording(const std::filesystem::path& file_name);

    BakedFile file;
    Mix_Chunk chunk{};  // with no samples if the file is damaged
  };

  // What a channel plays, or played last.
  struct Channel {
    int number = 0;
    Voice voice = Voice::none;
    const Sound* sound = nullptr;
    int priority = 0;
    Fader fader;
  };

  Channel* channel_for(int priority);

  bool open_ = false;
  std::map<const Sound*, Recording> recordings_;
  std::deque<Channel> channels_;
  int voices_given_ = 0;
  std::atomic<double> master_gain_ = 1;
  Limiter limiter_;
};

}  // namespace tessaryn
