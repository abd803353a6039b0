// The abduction: a saucer crosses the sky with a cow in its beam, until the farmer's shell makes it let go
// and flee.
#pragma once

#include "battle/interludes/interlude.h"

namespace tessaryn {

class o_abductor : public Actor {
 public:
  o_abductor();

  bool hit() const { return turn != 0; }
  // Stops, wobbles and drops the cow.
  void take_hit();
  void flee();

 private:
  void on_create() override;
  void on_step() override;
  void on_path_end() override { destroy(); }

  void wobble_back();

  int turn = 0;  // 1 while it tips clockwise, -1 the other way
  PausedAlarm wobble{this, [this] { wobble_back(); }};
};

// Pulses until the saucer is hit; then it fades out, and the saucer flees.
class o_beam : public Actor {
 public:
  explicit o_beam(o_abductor& owner);

 private:
  void on_create() override;
  void on_step() override;

  Handle<o_abductor> saucer;
  bool fade = true;
};

// Bobs in the beam, and falls when it is rescued.
class o_cow_abducted : public Actor {
 public:
  explicit o_cow_abducted(o_beam& holder);

  void rescue();

 private:
  void on_create() override;
  void on_step() override;
  void on_overlaps() override;

  void bob();

  Handle<o_beam> beam;
  bool rescued = false;
  PausedAlarm bob_turn{this, [this] { bob(); }};
};

}  // namespace tessaryn
