/*
 * Damages a hovering mothership and follows the pods she releases. The number of pods depends on
 * the life left after a hit, and a released pod first travels out of the dock by a motion that
 * runs even in a pause or a freeze. Only after that does it obey the battle's time like other
 * ships. Pods stay out of the enemy and kill counts, yet a living one keeps the wave from ending.
 */
#include "aliens/mothership.h"

#include <gtest/gtest.h>

#include "aliens/dormant/alien_routines.h"
#include "boosters/time_overlays.h"
#include "harness/battle_rig.h"

namespace tessaryn {
namespace {

constexpr Vec2 overhead{1024, 500};

TEST(Mothership, ReleasesHerPodsByTheLifeThatIsLeft) {
  struct Case {
    std::vector<int> hits;
    int pods;
    const Sprite* look;
  };
  // She starts with life 3. Hits of {1, 1} and {2} both leave 1 and so release two pods. With {1,
  // 2} the second hit kills her from life 2, so the count stays at one.
  for (const Case& c : std::initializer_list<Case>{{{1}, 1, &s_alien_mothership_two},
                                                   {{1, 1}, 2, &s_alien_mothership_one},
                                                   {{2}, 2, &s_alien_mothership_one},
                                                   {{1, 2}, 1, &s_alien_mothership_two},
                                                   {{3}, 0, &s_alien_mothership_three}}) {
    BattleRig rig;
    o_enemy& ship = rig.hovering(AlienKind::alien_mothership, overhead);
    for (int damage : c.hits) {
      ship.sc_hit_enemy(damage);
      rig.step(3);
    }
    EXPECT_EQ(rig.game.count<o_alien_rescue>(), c.pods);
    EXPECT_EQ(ship.sprite, c.look);
    EXPECT_EQ(rig.level().enemy_count, 1);
  }
}

TEST(Mothership, APodLeavesTheDockInAPauseWaitsAndThenFliesOn) {
  BattleRig rig;
  rig.hovering(AlienKind::alien_mothership, overhead).take_shot();
  rig.step();
  const o_alien_rescue& pod = rig.the<o_alien_rescue>();
  rig.pause().stop_battle();
  rig.step(40);
  const Vec2 waiting = pod.position;
  // She hovers at x 1024, so the pod must have travelled more than 400 to the left while the
  // battle was paused.
  EXPECT_LT(waiting.x, overhead.x - 400);
  rig.step(40);
  EXPECT_EQ(pod.position, waiting);
  rig.pause().sc_resume();
  rig.step();
  EXPECT_NEAR(distance(pod.position, waiting), 4.8, 1e-6);
}

TEST(Mothership, APodReleasedInAFreezeStopsAtTheEndOfItsWayOutUntilTheThaw) {
  BattleRig rig;
  o_enemy& ship = rig.hovering(AlienKind::alien_mothership, overhead);
  rig.level().sc_freeze();
  ship.take_shot();
  rig.step(40);
  const o_alien_rescue& pod = rig.the<o_alien_rescue>();
  EXPECT_EQ(pod.speed, 0);
  // One overlay belongs to the ship and one to the pod, which was released after the freeze began.
  EXPECT_EQ(rig.game.count<o_time_freeze>(), 2);
  rig.step_until([&] { return !rig.level().freeze; });
  EXPECT_EQ(pod.speed, 4.8);
}

TEST(Mothership, ALivingPodHoldsTheWaveOpenThoughItIsNoKill) {
  BattleRig rig;
  o_enemy& pod = rig.hovering(AlienKind::alien_rescue, overhead);
  // Set by hand, so that the living pod is all that keeps wave 1 open.
  rig.level().kill_count = 5;
  rig.step_unharmed(20);
  EXPECT_EQ(rig.bar().level, 1);
  pod.take_shot();
  rig.step(2);
  EXPECT_EQ(rig.bar().level, 2);
  EXPECT_EQ(rig.bar().score, 50);
}

TEST(Mothership, AbandonedSheHasNoPodLeftToRelease) {
  BattleRig rig;
  auto& ship = rig.game.create<o_alien_mothership>(overhead);
  sc_mothership_abandon(ship);
  // Life 1 would normally mean two pods released. The two counted below came from the abandoning,
  // which plays no release sound; a further release would raise the count.
  ship.sc_hit_enemy(2);
  rig.step(5);
  EXPECT_EQ(rig.game.count<o_alien_rescue>(), 2);
  EXPECT_EQ(rig.mixer.times_played(sd_rescue_release), 0);
}

}  // namespace
}  // namespace tessaryn
