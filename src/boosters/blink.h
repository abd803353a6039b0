// The flicker with which a shield or a turret warns that half of its time is gone.
#pragma once

namespace tessaryn {

class Blink {
 public:
  void start() { running_ = true; }

  // Sets the opacity for one more step, once it has started.
  void step(double& opacity) {
    if (!running_) return;
    opacity = ++count_ <= 5 ? 0.2 : 1;
    if (count_ == 10) count_ = 1;
  }

 private:
  bool running_ = false;
  int count_ = 0;
};

}  // namespace tessaryn
