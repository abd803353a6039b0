// Says how many steps to take before the next frame, so that the game makes 60 a second whatever the
// display's rate. A slow machine takes several steps to a frame; time lost in a stall is not made up.
#pragma once

#include <chrono>

namespace tessaryn {

class FramePacer {
 public:
  using Seconds = std::chrono::duration<double>;

  static constexpr int most_steps_to_a_frame = 6;

  // `now` is read from any steady clock. The steps count as taken.
  int steps_due(Seconds now);
  // From the last call of `steps_due` until it would give a step.
  Seconds time_to_next_step() const;

 private:
  bool started_ = false;
  Seconds last_{};
  double owed_ = 0;  // in steps; below 0 when the game is a little ahead
};

}  // namespace tessaryn
