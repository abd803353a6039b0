// A battle that starts with boosters in its slots.
#pragma once

#include "aliens/missile.h"
#include "boosters/booster_hand.h"
#include "boosters/booster_place.h"
#include "harness/battle_rig.h"

namespace tessaryn {

using enum BoosterType;
using enum AlienKind;

// The save file's entries for a type at an upgrade level.
inline SaveValues upgraded(BoosterType type, double level, double bonus) {
  const std::string number = std::to_string(static_cast<int>(type));
  return {{"Upgrade" + number, level}, {"Value" + number, bonus}};
}

class BoosterRig : public BattleRig {
 public:
  explicit BoosterRig(std::vector<StartBox> boxes = {}, RigOptions options = {})
      : BattleRig(std::move(options)) {
    std::ranges::copy(boxes, game.starting_data.begin());
    enter(Screen::level);
    level().break_end.stop();
    step_until([&] { return pause().can_pause(); });
  }

  BoosterHand& hand() const { return the<BoosterHand>(); }
  o_booster_place& slot(int num) const { return *game.nth<o_booster_place>(num); }

  // Taps a slot, and waits until the next tap would be taken.
  void tap_slot(int num) {
    tap(slot(num).position);
    step(10);
  }
  void use_on(int num, Place place) {
    tap_slot(num);
    tap(base(place).position);
  }
  void wreck(Place place) {
    base(place).life = 0;
    step();
  }
  o_alien_basic_missile& missile(Vec2 from, Vec2 toward) {
    auto& made = game.create<o_alien_basic_missile>(from);
    made.direction = made.direction_to(toward);
    return made;
  }
  void pause_for(int steps) {
    pause().stop_battle();
    step(steps);
    pause().sc_resume();
  }
};

}  // namespace tessaryn
