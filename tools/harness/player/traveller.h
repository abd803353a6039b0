// The test player between battles. It knows the way on from every screen, whatever state it finds it in.
#pragma once

#include "harness/player/audit.h"
#include "harness/rig.h"

namespace tessaryn {

class Traveller {
 public:
  explicit Traveller(Rig& rig) : rig_(rig) {}

  // Each of these throws `BrokenRule` if the game does not follow.
  void go_on_to(Screen destination);
  // A battle is left by Restart.
  void leave_screen();

  // Presses a button, again if need be, until it has had its effect.
  template <class Kind, class Condition>
  void tap_until(Condition done) {
    insist(done, [&] { tap_if_there<Kind>(); });
  }
  template <class Condition, class Attempt>
  void insist(Condition done, Attempt attempt) {
    for (int attempts = 0; !done(); ++attempts) {
      if (attempts == most_attempts) throw BrokenRule("stuck in " + std::string(rig_.game.room().name));
      if (!close_advert()) attempt();
      for (int steps = 0; steps < steps_between_attempts && !done(); ++steps) rig_.step();
    }
  }

  bool close_advert();
  // Fills start boxes with what the carousel offers.
  void load_boxes();

 private:
  static constexpr int most_attempts = 200;
  static constexpr int steps_between_attempts = 15;

  template <class Kind>
  bool tap_if_there() {
    const bool there = rig_.game.exists<Kind>();
    if (there) rig_.tap<Kind>();
    return there;
  }
  void press_onward();

  Rig& rig_;
};

}  // namespace tessaryn
