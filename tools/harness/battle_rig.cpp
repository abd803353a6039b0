/*
 * Opens a rig directly in the level on a veteran save and steps it until the battle can be paused.
 * `break_end` is stopped before that wait, and `start_wave` ends the cooldown by hand.
 */
#include "harness/battle_rig.h"

#include "aliens/missile.h"

namespace tessaryn {
namespace {

RigOptions in_battle(RigOptions options) {
  options.screen = Screen::level;
  options.save = veteran_save(std::move(options.save));
  return options;
}

}  // namespace

BattleRig::BattleRig(RigOptions options) : Rig(in_battle(std::move(options))) {
  level().break_end.stop();
  step_until([&] { return pause().can_pause(); });
}

void BattleRig::start_wave(int number) {
  bar().level = number;
  level().cooldown = false;
}

o_enemy& BattleRig::hovering(AlienKind kind, Vec2 at) {
  o_enemy& alien = create_alien(game, kind, at);
  alien.speed = 0;
  return alien;
}

void BattleRig::step_unharmed(int steps) {
  for (int i = 0; i < steps; ++i) {
    step();
    // Done after every step, so no missile lasts into the next.
    game.destroy_all<o_hostile_projectiles>();
  }
}

}  // namespace tessaryn
