// The chase: a Martian on foot runs across the ground, with a soldier behind him who never hits.
#pragma once

#include "battle/interludes/interlude.h"

namespace tessaryn {

class o_alien_running : public Actor {
 public:
  o_alien_running();

 private:
  void on_create() override;
  void on_step() override;

  void sc_create_soldier(double x);
  void make_puff();

  int step_count = 0;
};

// The scene ends when he has left the room.
class o_soldier_running : public Actor {
 public:
  o_soldier_running();

 private:
  void on_create() override;
  void on_step() override;
  void draw(Painter& painter) const override;

  int step_count = 0;
};

class o_bullet_impact : public Actor {
 public:
  explicit o_bullet_impact(double at_depth);

 private:
  void on_create() override;
  void on_animation_end() override { destroy(); }
};

}  // namespace tessaryn
