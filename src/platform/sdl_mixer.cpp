#include "platform/sdl_mixer.h"

#include <SDL.h>

#include <algorithm>
#include <tuple>

#include "assets/sounds.h"
#include "platform/complaints.h"
#include "platform/file_descriptor.h"
#include "platform/wav_header.h"

namespace tessaryn {
namespace {

constexpr int buffer_frames = 1024;
constexpr std::size_t frame_size = speaker_count * sizeof(std::int16_t);
// Channels are mixed this many times too quietly, so that their sum fits; the limiter makes it up.
constexpr double headroom = 6;
// 4 dB above the levels at which the sounds are baked.
constexpr double master_level = 1.58;

std::span<std::int16_t> samples_in(void* stream, int bytes) {
  return {static_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t)};
}

double within_range(double gain) { return gain > 0 ? std::min(gain, 1.0) : 0; }

// Sound drivers that find no card say so on stderr, at length.
bool open_device_quietly() {
  const int real_stderr = dup(STDERR_FILENO);
  dup2(FileDescriptor("/dev/null", O_WRONLY).get(), STDERR_FILENO);
  const bool opened =
      Mix_OpenAudioDevice(sample_rate, AUDIO_S16LSB, speaker_count, buffer_frames, nullptr, 0) == 0;
  dup2(real_stderr, STDERR_FILENO);
  close(real_stderr);
  return opened;
}

// Whole frames behind exactly the header that tools/bake writes for them; anything else is damaged.
bool is_whole(std::string_view wav) {
  const std::size_t samples = wav.size() - std::min(wav.size(), wav_header_size);
  return samples >= frame_size && samples % frame_size == 0 &&
         wav.starts_with(wav_header(speaker_count, sample_rate, static_cast<std::uint32_t>(samples)));
}

}  // namespace

SdlMixer::Recording::Recording(const std::filesystem::path& file_name)
    : file(file_name, BakedFile::Need::optional) {
  if (!is_whole(file.bytes())) {
    complain("the sound " + file.path().string() + " cannot be read; it plays as silence");
    return;
  }
  const std::string_view samples = file.bytes().substr(wav_header_size);
  chunk = {.abuf = reinterpret_cast<Uint8*>(const_cast<char*>(samples.data())),
           .alen = static_cast<Uint32>(samples.size()),
           .volume = MIX_MAX_VOLUME};
}

SdlMixer::SdlMixer(const std::filesystem::path& folder) : open_(open_device_quietly()) {
  // Read before the first room, so that no battle waits for a file, and a damaged one is told of once.
  for (const Sound* sound : all_sounds) {
    recordings_.try_emplace(sound, folder / (std::string(sound->name) + ".wav"));
  }
  if (!open_) return;
  set_channel_count(MIX_CHANNELS);
  const auto limit = [](void* self, Uint8* stream, int bytes) {
    auto& mixer = *static_cast<SdlMixer*>(self);
    mixer.limiter_.apply(samples_in(stream, bytes), headroom * master_level * mixer.master_gain_);
  };
  Mix_SetPostMix(limit, this);
}

SdlMixer::~SdlMixer() {
  if (open_) {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixer::set_channel_count(int channels) {
  if (!open_) return;
  channels_.resize(Mix_AllocateChannels(std::max(channels, 1)));
  for (int number = 0; Channel & channel : channels_) channel.number = number++;
}

void SdlMixer::set_master_gain(double gain) { master_gain_ = within_range(gain); }

Voice SdlMixer::play(const Sound& sound, int priority, Repeat repeat, double gain) {
  const auto recording = recordings_.find(&sound);
  if (recording == recordings_.end() || !recording->second.chunk.abuf) return Voice::none;
  Channel* channel = channel_for(priority);
  if (!channel) return Voice::none;
  Mix_HaltChannel(channel->number);
  channel->voice = Voice{voices_given_++};
  channel->sound = &sound;
  channel->priority = priority;
  channel->fader.glide_to(within_range(gain) / headroom, 0);

  // A channel drops its effects when it falls silent, so each voice needs its fader put in anew.
  const auto fade = [](int, void* stream, int bytes, void* fader) {
    static_cast<Fader*>(fader)->apply(samples_in(stream, bytes));
  };
  Mix_UnregisterAllEffects(channel->number);
  Mix_RegisterEffect(channel->number, fade, nullptr, &channel->fader);
  Mix_PlayChannel(channel->number, &recording->second.chunk, repeat == Repeat::loop ? -1 : 0);
  return channel->voice;
}

SdlMixer::Channel* SdlMixer::channel_for(int priority) {
  for (Channel& channel : channels_) {
    if (!Mix_Playing(channel.number)) return &channel;
  }
  const auto weakest = std::ranges::min_element(
      channels_, {}, [](const Channel& channel) { return std::tuple(channel.priority, channel.voice); });
  return weakest != channels_.end() && weakest->priority <= priority ? &*weakest : nullptr;
}

void SdlMixer::set_gain(Voice voice, double gain, double fade_ms) {
  // The voice of a silent sound is no channel's, whatever a channel that never played holds.
  if (voice == Voice::none) return;
  for (Channel& channel : channels_) {
    if (channel.voice == voice) channel.fader.glide_to(within_range(gain) / headroom, fade_ms);
  }
}

bool SdlMixer::is_playing(const Sound& sound) const {
  return std::ranges::any_of(channels_, [&](const Channel& channel) {
    return channel.sound == &sound && Mix_Playing(channel.number);
  });
}

void SdlMixer::stop(Voice voice) {
  if (voice == Voice::none) return;
  for (const Channel& channel : channels_) {
    if (channel.voice == voice) Mix_HaltChannel(channel.number);
  }
}

void SdlMixer::stop(const Sound& sound) {
  for (const Channel& channel : channels_) {
    if (channel.sound == &sound) Mix_HaltChannel(channel.number);
  }
}

void SdlMixer::stop_all() {
  for (const Channel& channel : channels_) Mix_HaltChannel(channel.number);
}

}  // namespace tessaryn
