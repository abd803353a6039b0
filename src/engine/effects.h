// Ready-made bursts of particles, in three sizes and any tint, above everything in the room or below it.
#pragma once

#include <vector>

#include "engine/particles.h"

namespace tessaryn {

enum class Effect { explosion, ring, ellipse, firework, spark, rising_smoke };
enum class EffectSize { small, medium, large };

// White pictures about their centres, 128 pixels wide; the ring 256.
struct EffectSprites {
  const Sprite* puff;
  const Sprite* blast;
  const Sprite* ring;
  const Sprite* star;
  const Sprite* ember;
};

class Effects {
 public:
  // A backdrop must lie deeper than `below_depth`.
  static constexpr double below_depth = 2000;
  static constexpr double above_depth = -100000;

  // Until this is called there are no effects.
  void set_up(const EffectSprites& sprites, double scale);

  void above(Effect effect, Vec2 at, EffectSize size, Colour tint) { burst(front, effect, at, size, tint); }
  void below(Effect effect, Vec2 at, EffectSize size, Colour tint) { burst(back, effect, at, size, tint); }

  ParticleSystem front{above_depth};
  ParticleSystem back{below_depth};

 private:
  struct Layer {
    Effect effect;
    int count;
    ParticleType type;
  };

  void burst(ParticleSystem& system, Effect effect, Vec2 at, EffectSize size, Colour tint) const;

  std::vector<Layer> layers_;
  double scale_ = 1;
};

}  // namespace tessaryn
