/*
 * Turns a request for an effect at a point into particles. The set-up builds one flat table in
 * which each row pairs an effect with a particle count and a particle type, and an effect is made
 * of the rows that carry its name. A burst walks that table and hands the matching rows to the
 * front or the back system. The table starts empty, so a burst before the set-up emits nothing.
 */
#include "engine/effects.h"

#include <array>

namespace tessaryn {
namespace {

// Indexed by the value of EffectSize, so the order must stay small, medium, large, and a new size
// needs an entry here.
constexpr std::array scale_by_size{1.0, 1.6, 2.6};
constexpr Range any_angle{0, 360};

}  // namespace

// May be called again: the assignment replaces the old table whole. Designated initialisers must
// follow the order in which ParticleType declares its members, and a field left out keeps its
// default.
void Effects::set_up(const EffectSprites& s, double scale) {
  using enum Effect;
  constexpr Blend add = Blend::add;
  scale_ = scale;
  // Both systems are emptied before the layer types that were passed to them are replaced.
  front.clear();
  back.clear();
  // clang-format off
  layers_ = {
    {explosion, 9, {.sprite = s.puff, .life = {34, 48}, .size = {0.35, 0.55}, .growth = 1, .speed = {3, 6.5},
                    .drag = 0.07, .gravity = -0.04, .angle = any_angle, .spin = {-2, 2}, .alpha = 0.85, .fade_start = 0.3}},
    {explosion, 4, {.sprite = s.blast, .life = {16, 24}, .size = {0.5, 0.8}, .growth = 1.2, .speed = {1, 3},
                    .drag = 0.1, .angle = any_angle, .spin = {-3, 3}, .whiten = 0.3, .blend = add}},
    {explosion, 1, {.sprite = s.ring, .life = {18}, .size = {0.2}, .growth = 5, .alpha = 0.7, .whiten = 0.5}},
    {explosion, 12, {.sprite = s.ember, .life = {20, 36}, .size = {0.12, 0.25}, .speed = {6, 13}, .drag = 0.06,
                     .gravity = 0.2, .fade_start = 0.5, .whiten = 0.6, .blend = add}},

    {ring, 1, {.sprite = s.ring, .life = {20}, .size = {0.12}, .growth = 6, .fade_start = 0.25}},
    {ring, 1, {.sprite = s.ring, .life = {26}, .size = {0.08}, .growth = 6, .alpha = 0.6, .whiten = 0.5, .blend = add}},

    {ellipse, 1, {.sprite = s.ring, .life = {24}, .size = {0.14}, .growth = 6, .stretch = {2, 0.8}, .fade_start = 0.25}},
    {ellipse, 1, {.sprite = s.ring, .life = {30}, .size = {0.09}, .growth = 6, .stretch = {2, 0.8}, .alpha = 0.6}},

    {firework, 1, {.sprite = s.star, .life = {10}, .size = {0.9}, .growth = 0.6, .angle = any_angle, .whiten = 0.6, .blend = add}},
    {firework, 18, {.sprite = s.ember, .life = {18, 30}, .size = {0.18, 0.34}, .growth = -0.5, .speed = {3, 10},
                    .drag = 0.08, .gravity = 0.14, .fade_start = 0.5}},
    {firework, 7, {.sprite = s.star, .life = {14, 24}, .size = {0.18, 0.3}, .speed = {4, 11}, .drag = 0.09,
                   .gravity = 0.1, .angle = any_angle, .spin = {-9, 9}, .fade_start = 0.4, .whiten = 0.6, .blend = add}},

    {spark, 1, {.sprite = s.star, .life = {18}, .size = {1.1}, .growth = -0.6, .angle = any_angle, .spin = {4}, .fade_start = 0.4}},
    {spark, 1, {.sprite = s.star, .life = {12}, .size = {0.6}, .angle = any_angle, .spin = {-6}, .whiten = 0.8, .blend = add}},
    {spark, 6, {.sprite = s.ember, .life = {10, 18}, .size = {0.1, 0.18}, .speed = {3, 7}, .drag = 0.1, .whiten = 0.4, .blend = add}},

    {rising_smoke, 6, {.sprite = s.puff, .life = {30, 52}, .size = {0.28, 0.46}, .growth = 1, .speed = {1.6, 3.6},
                       .direction = {68, 112}, .drag = 0.02, .gravity = -0.03, .scatter = 28, .angle = {-40, 40},
                       .spin = {-1.2, 1.2}, .alpha = 0.65, .fade_in = 0.45, .fade_start = 0.45, .whiten = 0.15}},
  };
  // clang-format on
}

// The scan takes all the matching rows, in table order. An explosion matches four and asks for 9 +
// 4 + 1 + 12 = 26 particles, whatever its size, since the size changes the scale and not the
// count.
void Effects::burst(ParticleSystem& system, Effect effect, Vec2 at, EffectSize size, Colour tint) const {
  // With a set-up scale of 0.5, a large effect is emitted at 0.5 * 2.6 = 1.3.
  const double scale = scale_ * scale_by_size[static_cast<int>(size)];
  for (const Layer& layer : layers_) {
    if (layer.effect == effect) system.emit(layer.type, at, layer.count, tint, scale);
  }
}

}  // namespace tessaryn
