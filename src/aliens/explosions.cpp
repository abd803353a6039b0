#include "aliens/explosions.h"

namespace tessaryn {
namespace {
constexpr double jolt = 4;
}

o_parent_explosions::o_parent_explosions(const Sprite& picture, const Sound* bang, double frames_a_step)
    : BattleObject(&picture), sound(bang) {
  depth = depths::explosion;
  animation_speed = frames_a_step;
}

void o_parent_explosions::on_create() {
  scale = f(1);
  if (sound) sc_sound(*sound);
}

void o_parent_explosions::on_step() {
  if (!paused()) jolt_view(f(jolt));
}

void o_parent_explosions::on_animation_end() {
  settle_view();
  destroy();
}

void o_explosion::on_create() {
  o_parent_explosions::on_create();
  sc_sound(*random().pick({&sd_explosion_1, &sd_explosion_2, &sd_explosion_3}));
}

o_smoke::o_smoke() : BattleObject(&s_smoke) {
  depth = depths::smoke;
  animation_speed = 0.7;
}

}  // namespace tessaryn
