// A countdown in steps that belongs to an instance and runs a handler when it is out:
//
//   Alarm blink_end{this, [this] { hit = false; }};
#pragma once

#include <cstdint>
#include <functional>

namespace tessaryn {

class Instance;

class Alarm {
 public:
  // Why an alarm is held. Each bit is a reason of its own, and the alarm waits until all are gone.
  using Reason = unsigned;

  Alarm(Instance* owner, std::function<void()> handler);
  Alarm(const Alarm&) = delete;
  Alarm& operator=(const Alarm&) = delete;

  // Runs that many steps from now, rounded; never, for 0 or less.
  void set(double steps);
  void stop() { remaining_ = 0; }
  bool running() const { return remaining_ > 0; }
  int remaining() const { return remaining_; }

  // A held alarm keeps its count, also one set meanwhile.
  void hold(Reason reason = 1) { holds_ |= reason; }
  void release(Reason reason = 1) { holds_ &= ~reason; }

 private:
  friend class Instance;
  void count_down();

  Instance& owner_;
  std::function<void()> handler_;
  int remaining_ = 0;
  Reason holds_ = 0;
  std::int64_t set_in_step_ = -1;
};

}  // namespace tessaryn
