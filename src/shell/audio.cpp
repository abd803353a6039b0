/*
 * Plays effects and music through the mixer, subject to the two switches. The room's track and its
 * mixer handle are kept in the o_transition_in, where start_track writes them and the gain changes
 * find them.
 */
#include "shell/audio.h"

#include "shell/transition_in.h"

namespace tessaryn {
namespace {

constexpr int effect_priority = 0;
constexpr int music_priority = 1;
constexpr double switch_fade_ms = 800;

}  // namespace

void Audio::sc_sound(const Sound& sound) const {
  if (!sound_disable) mixer().play(sound, effect_priority, Repeat::once, 1);
}

void Audio::restart(const Sound& sound) const {
  stop(sound);
  sc_sound(sound);
}

void Audio::keep_playing(const Sound& sound) const {
  if (!mixer().is_playing(sound)) sc_sound(sound);
}

void Audio::sc_music(const Sound& sound, Repeat repeat) const {
  if (!music_disable) mixer().play(sound, music_priority, repeat, 1);
}

void Audio::fade_music(double gain, double fade_ms) const {
  if (!music_disable) set_music_gain(gain, fade_ms);
}

void Audio::set_music_gain(double gain, double fade_ms) const {
  const auto* holder = world_.first<o_transition_in>();
  if (holder && holder->track) mixer().set_gain(holder->sound_index, gain, fade_ms);
}

void Audio::start_track(const Sound& track, double fade_ms) const {
  auto* holder = world_.first<o_transition_in>();
  if (!holder) return;
  // Only one track has a handle, so one that is replaced must not be left audible.
  set_music_gain(0, fade_ms);
  holder->track = &track;
  // Starts at gain 0; with music off the fade below does nothing, so the track stays silent but
  // running.
  holder->sound_index = mixer().play(track, music_priority, Repeat::loop, 0);
  fade_music(1, fade_ms);
}

void Audio::sc_check_music(double gain) const {
  const auto* holder = world_.first<o_transition_in>();
  if (!holder || !holder->track) return;
  if (!music_disable && !mixer().is_playing(*holder->track)) start_track(*holder->track, switch_fade_ms);
  // Comes after start_track, whose fade aims at 1, so that the requested gain wins. fade_music
  // would not do here, as it ignores the call that has to silence the track.
  set_music_gain(music_disable ? 0 : gain, switch_fade_ms);
}

}  // namespace tessaryn
