#include "engine/alarm.h"

#include "engine/world.h"

namespace tessaryn {

Alarm::Alarm(Instance* owner, std::function<void()> handler) : owner_(*owner), handler_(std::move(handler)) {
  owner_.alarms_.push_back(this);
}

void Alarm::set(double steps) {
  remaining_ = std::max(0, to_int(steps));
  set_in_step_ = owner_.world().step_number();
}

void Alarm::count_down() {
  // The step in which it was set does not count, whether the setter came before the owner or after.
  if (holds_ != 0 || set_in_step_ == owner_.world().step_number()) return;
  if (--remaining_ == 0) handler_();
}

}  // namespace tessaryn
