// Presses, drags, scrolls, hits keys and suspends the game at random, with up to five fingers at once. Now
// and then it lets the test player fight for a while, to get into the later waves, or has it prove that the
// screen can still be left.
#pragma once

#include "harness/player/gunner.h"
#include "harness/player/traveller.h"

namespace tessaryn {

class Monkey {
 public:
  Monkey(Rig& rig, std::uint64_t seed) : rig_(rig), dice_(seed), gunner_(rig), traveller_(rig) {}

  // Takes one step or more.
  void act();

 private:
  void fiddle();
  void fight_for_a_while();
  void let_go();
  Vec2 some_place();
  void send(const InputEvent& event) { rig_.program().receive(event); }

  Rig& rig_;
  Random dice_;
  Gunner gunner_;
  Traveller traveller_;
};

}  // namespace tessaryn
