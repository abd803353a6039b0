// Sound effects and music behind their two switches, which are on at every launch. The room's track
// belongs to its `o_transition_in`; in a room without one, changes to the music do nothing.
#pragma once

#include "engine/world.h"

namespace tessaryn {

class Audio {
 public:
  explicit Audio(World& world) : world_(world) {}

  bool sound_disable = false;
  bool music_disable = false;

  void sc_sound(const Sound& sound) const;
  // For sounds that must not overlap themselves.
  void restart(const Sound& sound) const;
  void keep_playing(const Sound& sound) const;
  void stop(const Sound& sound) const { mixer().stop(sound); }
  void stop_all() const { mixer().stop_all(); }

  // A piece that is no room's track, such as a story's opening; nothing while music is off.
  void sc_music(const Sound& sound, Repeat repeat) const;
  // Brings the room's track to a gain, while music is on.
  void fade_music(double gain, double fade_ms = 0) const;
  // The same, whatever the switch says.
  void set_music_gain(double gain, double fade_ms) const;
  // Makes this the room's track. With music off it plays silently, so that switching on is only a fade.
  void start_track(const Sound& track, double fade_ms) const;
  // Applies the music switch after it was flipped.
  void sc_check_music(double gain) const;

 private:
  Mixer& mixer() const { return world_.ports.mixer; }

  World& world_;
};

}  // namespace tessaryn
