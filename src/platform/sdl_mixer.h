// Plays the baked sounds on SDL_mixer's channels, straight from their files in memory. With no audio
// device it has no channels, and so is silent.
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
  SdlMixer();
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
    explicit Recording(const Sound& sound);

    BakedFile file;
    Mix_Chunk chunk;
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
