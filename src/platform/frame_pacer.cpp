#include "platform/frame_pacer.h"

#include <algorithm>
#include <utility>

#include "engine/ports/program.h"

namespace tessaryn {
namespace {

// A frame gets exactly one step while the clock is within this many steps of asking for one. So the
// jitter of a 60 Hz display never shows as a frame without a step and another with two.
constexpr double slack = 0.75;

}  // namespace

int FramePacer::steps_due(Seconds now) {
  owed_ += std::exchange(started_, true) ? (now - last_).count() * steps_per_second : 1;
  last_ = now;
  owed_ = std::min<double>(owed_, most_steps_to_a_frame);
  if (owed_ < 1 - slack) return 0;
  const int steps = std::max(1, static_cast<int>(owed_ + 1 - slack));
  owed_ -= steps;
  return steps;
}

FramePacer::Seconds FramePacer::time_to_next_step() const {
  return Seconds(std::max(0.0, 1 - slack - owed_) / steps_per_second);
}

}  // namespace tessaryn
