/*
 * Damages bases and checks how life, the warning tint, the lamp and the end of the battle follow.
 * Damage is queued and drained over many steps, while a base's fall and the loss of the battle are
 * decided as soon as the queue is large enough. The tests therefore read states well before life
 * reaches 0.
 */
#include <gtest/gtest.h>

#include "assets/sprites/battle.h"
#include "battle/base_fittings.h"
#include "harness/battle_rig.h"

namespace tessaryn {
namespace {

TEST(Base, DamageDrainsAPointEverySecondStepAlsoInAPauseWhichHoldsTheBlink) {
  BattleRig rig;
  o_base& base = rig.base();
  base.sc_base_hit(10);
  EXPECT_NE(base.tint, colours::white);
  rig.step(10);
  EXPECT_EQ(base.life, 95);

  rig.pause().stop_battle();
  rig.step(200);
  EXPECT_EQ(base.life, 90);
  rig.pause().sc_resume();
  rig.step(109);
  EXPECT_EQ(base.tint, colours::white);
  // The blink lasts 10 + 109 + 1 = 120 unpaused steps. Red is planted so that the last step has to
  // set white itself.
  base.tint = colours::red;
  rig.step();
  EXPECT_EQ(base.tint, colours::white);
}

TEST(Base, FallsAsSoonAsTheQueuedDamageCoversItsLifeAndRisesOnlyAboveWhatIsLeft) {
  BattleRig rig;
  o_base& base = rig.base();
  base.life = 25;
  base.sc_base_hit(30);
  rig.step();
  EXPECT_EQ(rig.level().bases_alive(), 2);
  rig.step(60);
  EXPECT_EQ(base.life, 0);

  // The hit of 30 exceeded the life of 25 by 5, so healing by 5 is not yet enough to rise.
  base.life_plus = 5;
  rig.step(20);
  EXPECT_TRUE(base.dead);
  base.life_plus = 500;
  rig.step(400);
  EXPECT_FALSE(base.dead);
  EXPECT_EQ(base.life, 100);
}

TEST(Base, TheLampMarksTheWeaponThatFiresNextIfItCan) {
  BattleRig rig;
  const auto lit = [&] { return rig.game.nearest<o_base>(rig.the<o_lightnode_on>().position); };
  EXPECT_EQ(lit(), &rig.base(Place::middle));
  rig.tap({1000, 500});
  EXPECT_EQ(lit(), &rig.base(Place::right));

  rig.move({1000, 1400});
  rig.weapon(Place::right).ammo = 0;
  rig.step(2);
  EXPECT_FALSE(rig.frame().drawn(s_lightnode_on));
}

TEST(Base, TheBattleIsLostForGoodWithTheLastBase) {
  BattleRig rig;
  for (o_base& base : rig.game.all<o_base>()) base.sc_base_hit(100);
  // Life has hardly begun to drain here, yet the battle is already lost and resuming must have no
  // effect.
  rig.step(5);
  rig.pause().sc_resume();
  rig.step(5);
  EXPECT_TRUE(rig.pause().paused);
  EXPECT_EQ(rig.mixer.times_played(sd_game_over), 1);
}

}  // namespace
}  // namespace tessaryn
