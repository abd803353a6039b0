// The comic scenes of every fifth wave. They touch nothing in the battle, and nothing waits for them.
#pragma once

#include "battle/battle_object.h"

namespace tessaryn {

enum class Interlude { chase, abduction, beacon };

// Starts one of the three at random.
void sc_funny_effect(Game& game);
void start_interlude(Game& game, Interlude scene);

// Whatever plays in a scene. Its picture faces left.
class Actor : public BattleObject {
 public:
  bool mirrored() const { return scale.x < 0; }

 protected:
  Actor(const Sprite& picture, double at_depth);

  void face_right(bool right) { scale.x = right ? -scale.y : scale.y; }
  // From beyond either edge, across the room.
  void set_out(double pace);
  bool beyond_far_edge(double margin) const;

  void on_create() override;
  void park() override { held.motion = held.path = true; }
  void restore() override { held.motion = held.path = false; }
};

}  // namespace tessaryn
