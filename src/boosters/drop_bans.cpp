/*
 * Decides whether a booster type may drop at random. sc_ban_check first asks for a permit where
 * the type needs one, then adds in_use and hold_count and compares the sum with the type's cap.
 */
#include "boosters/drop_bans.h"

#include "battle/homing.h"
#include "battle/laser.h"
#include "battle/minigun.h"
#include "boosters/black_hole.h"
#include "boosters/booster.h"

namespace tessaryn {
namespace {

using enum BoosterType;

// These are only ever bought, or had from a Merchant.
constexpr bool never_drops(BoosterType type) {
  return type == booster_robot || type == booster_tesla || type == booster_plasma;
}

const DropPermit* permit_for(const World& world, BoosterType type) {
  return world.first<DropPermit>([&](const DropPermit& permit) { return permit.type() == type; });
}

int sc_check_minigun(const World& world) { return world.count<o_minigun>(); }
int sc_check_homing(const World& world) { return world.count<o_homing>(); }
int sc_check_laser(const World& world) { return world.count<o_laser>(); }
int sc_check_hole(const World& world) { return world.count<o_black_hole>(); }

}  // namespace

int hold_count(const World& world, BoosterType type) {
  int held = 0;
  for (const o_booster& booster : world.all<o_booster>()) held += booster.counts_as(type);
  return held;
}

int in_use(const World& world, BoosterType type) {
  // A permit answers first, because the switch has no case for the Tesla or Plasma weapons;
  // without one they count as 0.
  if (const DropPermit* permit = permit_for(world, type)) return permit->mounted();
  switch (type) {
    case booster_minigun: return sc_check_minigun(world);
    case booster_homing: return sc_check_homing(world);
    case booster_laser: return sc_check_laser(world);
    case booster_black_hole: return sc_check_hole(world);
    default: return 0;
  }
}

bool sc_ban_check(const World& world, BoosterType type) {
  const BoosterInfo& info = booster_info[type];
  // Without a permit such a type is banned whatever the counts; with one it goes on to the test
  // below.
  if (never_drops(type) && !permit_for(world, type)) return true;
  // Reaching the cap is enough: with a cap of 3, two miniguns mounted and one held ban the type.
  return info.limited && in_use(world, type) + hold_count(world, type) >= info.cap();
}

}  // namespace tessaryn
