// Saves a picture of each screen, each panel, and the thick of each wave.
#pragma once

#include <filesystem>

#include "harness/rig.h"

namespace tessaryn {

class Photographer {
 public:
  explicit Photographer(std::filesystem::path folder);

  // After every step.
  void watch(Rig& rig);

 private:
  std::filesystem::path folder_;
  std::string subject_;
  int steps_posed_ = 0;
  int taken_ = 0;
};

}  // namespace tessaryn
