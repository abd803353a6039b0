/*
 * Checks that a paused battle stands still, however much is going on in it. One test fills the
 * field with ships, boosters, interludes and shots, lets it run for a while, stops it, and
 * compares a snapshot with another taken 1000 steps later. The snapshot is a tuple of places,
 * timers, freeze and score, so a single change makes the two unequal.
 */
#include <gtest/gtest.h>

#include "aliens/bonus_aliens.h"
#include "aliens/ice.h"
#include "battle/interludes/interlude.h"
#include "battle/panels/first_sight.h"
#include "boosters/bonus_pack.h"
#include "boosters/booster_effects.h"
#include "boosters/booster_rig.h"
#include "boosters/capsule.h"

namespace tessaryn {
namespace {

// Every kind of ship, every booster at work, every interlude and a shot from each base.
void fill_battlefield(BoosterRig& rig) {
  double x = 100;
  // Each ship stands 100 to the right of the one before, the first at 200.
  for (AlienKind kind : alien_kinds) create_alien(rig.game, kind, {x += 100, 250});
  for (Interlude scene : {Interlude::chase, Interlude::abduction, Interlude::beacon}) {
    start_interlude(rig.game, scene);
  }
  rig.game.create<o_powerup>({300, 900});
  rig.game.create<o_bonus_pack>({1700, 900});
  rig.game.create<o_booster>({1000, 200});
  rig.missile({100, 400}, rig.base().position);
  rig.wreck(Place::left);
  // The robot goes to the left base, which was wrecked just before.
  apply_booster(rig.level(), booster_robot, rig.base(Place::left).position);
  for (BoosterType type : {booster_shield, booster_turret, booster_homing, booster_slow, booster_chaos,
                           booster_black_hole, booster_armageddon}) {
    apply_booster(rig.level(), type, rig.base().position);
  }
  rig.tap({1000, 500});
  rig.tap({1500, 500});
  // The right base freezes only after the taps, and the snapshot includes its freeze value.
  freeze_over(rig.base(Place::right));
}

// Where the things that fly, walk and drive are, and what the timed effects have come to.
auto state_of(BoosterRig& rig) {
  std::vector<Vec2> places;
  for (const Flyer& thing : rig.game.all<Flyer>()) places.push_back(thing.position);
  for (const Actor& actor : rig.game.all<Actor>()) {
    // An actor without speed is left out of the snapshot, so one that ends or appears during the
    // pause does not count.
    if (actor.speed != 0) places.push_back(actor.position);
  }
  const o_level& level = rig.level();
  return std::tuple(places, level.step_count, level.slow_end.remaining(), level.chaos_end.remaining(),
                    rig.base(Place::right).freeze, rig.bar().score);
}

TEST(Pause, HoldsACrowdedBattleStillForAsLongAsItLasts) {
  // Each number of steps stops the same battle at another stage of its effects.
  for (int steps_before : {1, 60, 130, 250}) {
    SCOPED_TRACE(steps_before);
    BoosterRig rig;
    fill_battlefield(rig);
    rig.step(steps_before);
    rig.pause().stop_battle();
    // A Rescue Pod finishes its way out.
    rig.step(40);
    const auto paused = state_of(rig);
    rig.step(1000);
    EXPECT_EQ(state_of(rig), paused);
  }
}

TEST(Pause, HoldsACapsuleThatFallsUnderAnOpenCard) {
  BoosterRig rig;
  sc_pause_ipad_tutorial(rig.game, booster_laser);
  // The capsule is created after the card has opened, so the pause must also hold things that did
  // not exist when it began.
  const o_powerup& capsule = rig.game.create<o_powerup>({700, 500});
  rig.step(100);
  EXPECT_EQ(capsule.position, (Vec2{700, 500}));
}

}  // namespace
}  // namespace tessaryn
