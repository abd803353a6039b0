/*
 * Makes three particle types from one recipe, differing only in their sprite.
 */
#include "shell/sparks.h"

#include "assets/sprites/effects.h"
#include "assets/sprites/menu.h"

namespace tessaryn {
namespace {

constexpr ParticleType sc_create_spark(const Sprite& image) {
  return {.sprite = &image,
          .life = {30, 35},
          .size = {0.35},
          .angle = {0, 360},
          .spin = {2},
          .blend = Blend::add};
}

}  // namespace

// `constinit` has these built at compile time, so other files' static initialisers can use them in
// whatever order they run.
constinit const ParticleType spark_main = sc_create_spark(s_main_spark);
constinit const ParticleType spark_main_big = sc_create_spark(s_main_spark_big);
constinit const ParticleType spark_level = sc_create_spark(s_level_spark);

}  // namespace tessaryn
