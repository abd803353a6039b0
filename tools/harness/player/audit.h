// Watches a game for what must never happen, whoever plays it.
#pragma once

#include <stdexcept>

#include "harness/rig.h"

namespace tessaryn {

struct BrokenRule : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void require(bool holds, std::string_view otherwise);

class Audit {
 public:
  // What is out of range in the save file at launch is not held against the game.
  explicit Audit(const Rig& rig) : rig_(rig), at_launch_(rig.storage) {}

  // Between steps. Throws `BrokenRule`.
  void check() const;

 private:
  void check_purse() const;
  void check_save_file() const;
  void check_wave() const;
  void check_slots() const;
  // With the units in the start boxes, until Play has spent them.
  double owned(BoosterType type) const;

  const Rig& rig_;
  Progress at_launch_;
};

}  // namespace tessaryn
