/*
 * Puts ships into a simulated battle, shoots them with rockets or direct hits, and reads life,
 * sprite, score and sounds after counted steps. The tests build a new BattleRig for each case, so
 * no battle state passes from one to the next. Durations are exact step counts in several places,
 * so a changed timing in a ship shows up here as a failure.
 */
#include <gtest/gtest.h>

#include "aliens/mechanic.h"
#include "aliens/missile.h"
#include "aliens/specter.h"
#include "aliens/vanguard.h"
#include "battle/rockets.h"
#include "harness/battle_rig.h"

namespace tessaryn {
namespace {

using enum AlienKind;

constexpr Vec2 overhead{1024, 600};

// Sets the turn first, so that the middle base answers the tap. It then runs until no rocket is
// left and one step beyond, so callers can read the outcome straight away. If the tap launches
// nothing, the loop ends at once.
void shoot_overhead(BattleRig& rig) {
  rig.level().turn = Place::middle;
  rig.tap(overhead);
  while (rig.game.exists<o_rocket>()) rig.step_unharmed();
  rig.step_unharmed();
}

TEST(Aliens, AShotShipScoresOnceWithTheMultiplierAndFallsForAWhile) {
  for (Vec2 display : every_display) {
    BattleRig rig({.display = display});
    rig.level().multiply = 4;
    const Handle<o_enemy> ship = rig.hovering(alien_durable, rig.game.layout.f(overhead));
    ship->take_shot();
    rig.step();
    EXPECT_FALSE(ship->dead);
    ship->take_shot();
    rig.step();
    // Asks for the points again after the kill. The score must stay at one payment of 200 times
    // the multiplier 4, which is 800.
    ship->sc_enemy_points();
    EXPECT_GE(rig.step_until([&] { return !ship; }), 45);
    EXPECT_EQ(rig.bar().score, 800);
    EXPECT_EQ(rig.level().kill_count, 1);
    EXPECT_EQ(rig.level().alien_kill_count, 1);
  }
}

TEST(Aliens, TurnTowardTheMiddleAtTheEdgesOfTheSky) {
  struct Case {
    Vec2 at;
    double direction;
  };
  // Directions are degrees anticlockwise from 0 at the right, while y grows downwards. At {90,
  // 300} the ship must head right and down, hence 315; at {90, 900} right and up, hence 45.
  for (const Case& c : std::initializer_list<Case>{{{90, 300}, 315},
                                                   {{90, 900}, 45},
                                                   {{600, 1000}, 45},
                                                   {{1950, 300}, 225},
                                                   {{1500, 50}, 225},
                                                   {{2300, 50}, 180}}) {
    BattleRig rig;
    const o_enemy& ship = rig.hovering(alien_basic, c.at);
    rig.step();
    EXPECT_EQ(ship.direction, c.direction) << c.at.x << ", " << c.at.y;
  }
}

TEST(Aliens, FireAboutOnceInNineSeconds) {
  BattleRig rig;
  rig.hovering(alien_basic, overhead);
  // At 60 steps a second, 527 steps are about 8.8 seconds, so 200 such spans should bring about
  // 200 missiles.
  rig.step_unharmed(527 * 200);
  EXPECT_NEAR(rig.mixer.times_played(sd_alien_missile), 200, 40);
}

TEST(Aliens, AMissileGoesForALivingBaseAndCostsItTenPoints) {
  BattleRig rig;
  rig.base(Place::left).life = rig.base(Place::middle).life = 0;
  for (int i = 0; i < 6; ++i) rig.game.create<o_alien_basic_missile>(overhead);
  rig.step(250);
  // Six missiles at ten points each take the base from 100 to 40. Damage drains a point every
  // second step, so the 250 steps must cover the flight and 120 steps of draining.
  EXPECT_EQ(rig.base(Place::right).life, 40);
}

TEST(Aliens, AWellAimedRocketNeverPassesThroughAMissile) {
  for (Vec2 display : every_display) {
    // Moving the start by 5 changes where within a step rocket and missile meet, which would
    // expose a pair that jumps past each other between two steps.
    for (double height = 200; height < 260; height += 5) {
      BattleRig rig({.display = display});
      rig.base(Place::left).life = rig.base(Place::right).life = 0;
      const Vec2 start{rig.base().position.x, height};
      rig.game.create<o_alien_basic_missile>(start);
      rig.tap(start);
      rig.step(120);
      EXPECT_EQ(rig.base().life, 100) << display.x << ", " << height;
    }
  }
}

TEST(Aliens, UnderConfusionShipsShootEachOther) {
  BattleRig rig;
  rig.level().chaos = true;
  rig.hovering(alien_basic, {500, 500});
  rig.hovering(alien_basic, {1500, 500});
  EXPECT_NE(rig.step_until([&] { return rig.level().kill_count > 0; }, 5000), -1);
}

TEST(Aliens, AMechanicLeftAloneMendsItself) {
  BattleRig rig;
  const o_enemy& mechanic = rig.hovering(alien_repair, overhead);
  shoot_overhead(rig);
  // Checks both sides of the boundary: after 298 steps the mechanic still has its flying sprite,
  // and one step later it is in form.
  rig.step_unharmed(298);
  EXPECT_EQ(mechanic.sprite, &s_alien_repair);
  rig.step_unharmed();
  EXPECT_TRUE(mechanic.in_form());
  rig.step_unharmed(2 * s_alien_repair_transition.frames);
  EXPECT_EQ(mechanic.life, 2);
  EXPECT_EQ(mechanic.sprite, &s_alien_repair_idle);
}

TEST(Aliens, ASpecterVanishesAndReturnsAndCanBeHitUnseen) {
  BattleRig rig;
  const o_enemy& specter = rig.hovering(alien_banshee, overhead);
  rig.step_unharmed(340);
  EXPECT_EQ(specter.opacity, 0);
  rig.step_unharmed(300);
  EXPECT_EQ(specter.opacity, 1);
  EXPECT_FALSE(specter.in_form());
  rig.step_unharmed(300);
  EXPECT_EQ(specter.opacity, 0);
  // The reference may still be read after the hit, because a shot ship stays in the game for a
  // while as it falls.
  shoot_overhead(rig);
  EXPECT_TRUE(specter.dead);
}

TEST(Aliens, AVanguardIsSafeBehindItsBarrierAndNotThroughTheGap) {
  BattleRig rig;
  const o_enemy& vanguard = rig.hovering(alien_shield, overhead);
  // Time stands still, so the barrier stays as it is turned.
  rig.level().freeze = true;
  shoot_overhead(rig);
  EXPECT_EQ(vanguard.life, 1);
  EXPECT_EQ(rig.mixer.times_played(sd_explosion_shield), 1);

  // Half a turn brings the gap round to face the rocket, so the same shot that the barrier stopped
  // now kills.
  rig.the<o_barrier>().angle = 180;
  shoot_overhead(rig);
  EXPECT_TRUE(vanguard.dead);
  rig.step(200);
  EXPECT_FALSE(rig.game.exists<o_barrier>());
}

}  // namespace
}  // namespace tessaryn
