/*
 * Picks a scene by lot and places its first actors, beyond the room's edges or, for the beacon, at
 * a point from the stage table. The side is a coin toss that reaches the actors only as their
 * starting position, from which set_out reads the way to travel. Actor gives them a common scale,
 * animation speed and pause state.
 */
#include "battle/interludes/interlude.h"

#include "battle/interludes/abductor.h"
#include "battle/interludes/beacon.h"
#include "battle/interludes/chase.h"
#include "battle/interludes/tractor.h"

namespace tessaryn {
namespace {

// Where the scenes play, in room coordinates.
struct Stage {
  double runner_y;
  double tractor_y;
  double saucer_y;
  Vec2 beacon;
};

// The rows go by ScreenShape, in its order. They are used as they stand, while the margins below
// go through layout.f.
constexpr EnumArray<ScreenShape, Stage, total_screen_shapes> stages{{
    {1500, 1425, 600, {1437, 1164}},
    {1500, 1425, 600, {1778, 1164}},
    {1055, 1002, 422, {1250, 818}},
    {1051, 998, 420, {1006, 815}},
}};

// How far outside the room each one starts.
constexpr double runner_margin = 48;
constexpr double tractor_margin = 345;
constexpr double saucer_margin = 160;

}  // namespace

void sc_funny_effect(Game& game) {
  start_interlude(game, game.random.pick({Interlude::chase, Interlude::abduction, Interlude::beacon}));
}

void start_interlude(Game& game, Interlude scene) {
  const Layout& layout = game.layout;
  const Stage& stage = stages[layout.screen_shape];
  const auto outside = [&](bool left, double margin) {
    return left ? -layout.f(margin) : layout.room_size().x + layout.f(margin);
  };
  const bool from_left = game.random.coin();

  switch (scene) {
    case Interlude::chase:
      game.create<o_alien_running>({outside(from_left, runner_margin), stage.runner_y});
      break;
    case Interlude::abduction:
      game.create<o_tractor>({outside(from_left, tractor_margin), stage.tractor_y});
      // The saucer enters from the side opposite the tractor, so the two approach each other.
      game.create<o_abductor>({outside(!from_left, saucer_margin), stage.saucer_y});
      break;
    case Interlude::beacon: game.create<o_beacon>(stage.beacon); break;
  }
}

Actor::Actor(const Sprite& picture, double at_depth) : BattleObject(&picture) {
  depth = at_depth;
  animation_speed = 0.5;
}

void Actor::on_create() {
  scale = f(1);
  // A wave can end in the very step in which a card or the game over stops the battle.
  set_parked(paused());
}

void Actor::set_out(double pace) { set_velocity({position.x > room_size().x ? -pace : pace, 0}); }

// The picture's facing tells the far edge, so face_right must come first. A tractor that starts
// 345 left of the room and faces right is not beyond it until it passes the right edge.
bool Actor::beyond_far_edge(double margin) const {
  return mirrored() ? position.x > room_size().x + margin : position.x < -margin;
}

}  // namespace tessaryn
