// Where the engine's sound goes. Music and effects play alike, each on a channel of its own.
#pragma once

#include "engine/assets.h"

namespace tessaryn {

// One playing of a sound. It is never given out twice, so a stale one is harmless.
enum class Voice : int { none = -1 };

enum class Repeat { once, loop };

class Mixer {
 public:
  virtual ~Mixer() = default;

  virtual void set_channel_count(int channels) = 0;
  virtual void set_master_gain(double gain) = 0;

  // With every channel busy, the oldest voice of the lowest priority not above this one gives way.
  virtual Voice play(const Sound& sound, int priority, Repeat repeat, double gain) = 0;
  // Moves evenly from the present gain; at once when `fade_ms` is 0.
  virtual void set_gain(Voice voice, double gain, double fade_ms) = 0;
  virtual bool is_playing(const Sound& sound) const = 0;

  virtual void stop(Voice voice) = 0;
  virtual void stop(const Sound& sound) = 0;
  virtual void stop_all() = 0;
};

}  // namespace tessaryn
