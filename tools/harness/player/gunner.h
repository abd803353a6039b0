// The test player in a running battle. It shoots down missiles, leads its targets, collects what drops,
// breaks ice, and uses boosters in each of the three ways, all through the pointer.
#pragma once

#include <vector>

#include "harness/rig.h"

namespace tessaryn {

class Flyer;
class o_booster;

class Gunner {
 public:
  explicit Gunner(Rig& rig) : rig_(rig) {}

  // One gesture, or a moment's wait.
  void act();

  int boosters_tapped = 0;
  int boosters_dragged = 0;
  int boosters_placed = 0;

 private:
  struct Engagement {
    Handle<Flyer> target;
    std::int64_t until;
  };

  bool collect();
  bool use_booster();
  bool use(const o_booster& booster);
  template <class Target, class Test>
  bool shoot_at(Test worth_a_shot);
  bool shoot(Flyer& target);

  Rig& rig_;
  std::vector<Engagement> engaged_;  // a shot is on its way to each of these
  std::int64_t next_booster_step_ = 0;
};

}  // namespace tessaryn
