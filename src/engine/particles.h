// Specks that are born, drift and fade by themselves. They are decoration: no rule can see them, and
// they roll dice of their own.
#pragma once

#include <vector>

#include "engine/painter.h"

namespace tessaryn {

struct Range {
  double low = 0;
  double high = low;
};

struct ParticleType {
  const Sprite* sprite = nullptr;  // each particle keeps one of its frames
  Range life;                      // steps
  Range size{1};
  double growth = 0;  // times its first size that it gains over its life, most of it early
  Scale stretch{};
  Range speed{};
  Range direction{0, 360};
  double drag = 0;     // share of its speed lost each step
  double gravity = 0;  // downward, gained each step
  double scatter = 0;  // born up to this far from the point
  Range angle{};
  Range spin{};           // degrees a step
  double alpha = 1;       // at its fullest; it falls to 0
  double fade_in = 0;     // share of its life that it takes to appear
  double fade_start = 0;  // share of its life that passes before the fall begins
  double whiten = 0;      // how far its tint is mixed with white
  Blend blend = Blend::normal;
};

class ParticleSystem {
 public:
  explicit ParticleSystem(double drawn_at) : depth(drawn_at) {}

  double depth;

  // `type` must outlive the particles. `scale` applies to all of its lengths.
  void emit(const ParticleType& type, Vec2 at, int count = 1, Colour tint = {}, double scale = 1);
  void step();
  void draw(Painter& painter) const;
  void clear() { particles_.clear(); }
  int size() const { return static_cast<int>(particles_.size()); }

 private:
  struct Particle {
    const ParticleType* type;
    Vec2 position;
    Vec2 velocity;
    double gravity;
    double size;
    double angle;
    double spin;
    Colour tint;
    int frame;
    int life;
    int age = 0;
  };

  double roll(Range range) { return dice_.real(range.low, range.high); }

  std::vector<Particle> particles_;
  Random dice_;
};

}  // namespace tessaryn
