/*
 * Tries the special weapons against ships, missiles, barriers and a black hole, from a middle base
 * that carries the weapon under test. Range sets this up: it writes the upgrades, swaps the weapon
 * and offers places measured from above the base. The typed tests run the same scene for each
 * weapon and name the exceptions by type; the tests after them check what is particular to one
 * weapon, such as splitting, bursts, beams or chains. Many tests freeze the level so that ships
 * stay where they were put, and count steps exactly, so the two steps that a shot takes matter.
 */
#include <gtest/gtest.h>

#include "aliens/bonus_aliens.h"
#include "aliens/freezer.h"
#include "aliens/illusionist.h"
#include "aliens/mechanic.h"
#include "aliens/medic.h"
#include "aliens/missile.h"
#include "aliens/mothership.h"
#include "aliens/specter.h"
#include "aliens/vanguard.h"
#include "battle/homing.h"
#include "battle/laser.h"
#include "battle/lightning.h"
#include "battle/minigun.h"
#include "battle/plasma_cannon.h"
#include "boosters/black_hole.h"
#include "harness/battle_rig.h"

namespace tessaryn {
namespace {

using enum AlienKind;

// A battle whose middle base, which fires first, carries `Weapon`. Places are given from above that base.
template <class Weapon>
class Range : public BattleRig {
 public:
  // One number serves as both level and bonus of every booster. It is written before the weapon is
  // created, so the weapon starts with the upgrade in place.
  explicit Range(double upgrade = 0, Vec2 display = display_43) : BattleRig({.display = display}) {
    for (BoosterType type : booster_types) {
      game.progress.upgrades[type].level = upgrade;
      game.progress.upgrades[type].bonus = upgrade;
    }
    // The starting weapon goes first, so that the middle base carries just one.
    weapon().destroy();
    game.create<Weapon>(base().position);
  }

  // Takes layout units and scales them to the display. Height counts upwards here, while y grows
  // downwards, hence the minus sign.
  Vec2 sky(double aside, double up) const { return base().position + game.layout.f(aside, -up); }
  o_enemy& ship(AlienKind kind, double aside, double up) { return hovering(kind, sky(aside, up)); }
  template <class Missile = o_alien_basic_missile>
  Missile& missile(double aside, double up) {
    Missile& made = game.create<Missile>(sky(aside, up));
    made.speed = 0;
    return made;
  }
  // Takes two steps.
  void shoot(double aside = 0, double up = 700) {
    // The turn goes back to the middle base, so shots in a row all come from the weapon under
    // test.
    level().turn = Place::middle;
    tap(sky(aside, up));
  }
  void step_paused(int steps) {
    pause().stop_battle();
    step(steps);
    pause().sc_resume();
  }
};

template <class Weapon>
class EveryWeapon : public testing::Test {};
using SpecialWeapons = testing::Types<o_homing, o_minigun, o_laser, o_tesla, o_plasma>;
// Each typed test runs once for each of the five weapons, with TypeParam as the weapon.
TYPED_TEST_SUITE(EveryWeapon, SpecialWeapons);

TYPED_TEST(EveryWeapon, KillsAcrossAPauseForOneUnitAndLeavesNoShotBehind) {
  for (Vec2 display : every_display) {
    Range<TypeParam> range(0, display);
    const o_enemy& scout = range.ship(alien_basic, 300, 900);
    range.shoot(300, 900);
    // The pause begins right after the shot, while it is still on its way, and must hold it for
    // 100 steps.
    range.step_paused(100);
    EXPECT_EQ(scout.life, 1);
    // Above 0 means that the scout died within 60 steps and was not dead already.
    ASSERT_GT(range.step_until([&] { return scout.dead; }, 60), 0);
    EXPECT_TRUE(scout.dead_by_missile);
    // One unit out of 20, whatever number of bullets or beams the shot consists of.
    EXPECT_EQ(range.weapon().ammo, 19);
    range.step_unharmed(120);
    EXPECT_FALSE((range.game.template exists<o_projectiles, o_parent_explosions, o_tesla_dummy>()));
  }
}

// Time stands still, so that a ship keeps its form and its place, and a barrier its gap toward the gun.
template <class Weapon>
void expect_shot_down(AlienKind kind, const Form* form, Vec2 display) {
  SCOPED_TRACE(form ? form->name : alien_names[kind]);
  Range<Weapon> range(0, display);
  const Handle ship(range.ship(kind, 0, 700));
  if (form) ship->change_into(*form);
  for (o_barrier& barrier : range.game.template all<o_barrier>()) barrier.angle = 180;
  range.level().sc_freeze();
  // With its timer stopped, the freeze does not run out during the shots and waits below.
  range.level().freeze_end.stop();
  range.step(15);  // lightning spares a new pod

  const AlienStats& traits = alien_table[kind];
  // A ship gets at most one shot for each point of life, so one with 2 must be down after the
  // second. The handle is tested before it is read, because the ship may be gone by then.
  for (int shots = 0; shots < traits.life && ship && !ship->dead; ++shots) {
    range.shoot();
    range.step(35);
  }
  range.step(150);
  EXPECT_FALSE(ship);
  // Ships of other roles are shot down too but do not count as kills.
  EXPECT_EQ(range.level().kill_count, traits.role == Role::fighter ? 1 : 0);
  // The Mothership's pods may go down with her.
  if (kind != alien_mothership) {
    EXPECT_EQ(range.bar().score, traits.points);
  }
}

TYPED_TEST(EveryWeapon, ShootsDownEveryKindAndFormWithinAShotForEachLife) {
  for (Vec2 display : every_display) {
    // A null form leaves the ship as it was created; the list below gives five kinds another form
    // first.
    for (AlienKind kind : alien_kinds) expect_shot_down<TypeParam>(kind, nullptr, display);
    for (auto [kind, form] : {std::pair{alien_repair, &o_alien_repair_transition},
                              {alien_banshee, &o_alien_banshee_transition},
                              {alien_mage, &o_alien_mage_transition},
                              {alien_doctor, &o_alien_doctor_action},
                              {alien_bonus, &o_alien_bonus_transition}}) {
      expect_shot_down<TypeParam>(kind, form, display);
    }
  }
}

TYPED_TEST(EveryWeapon, DownsAnEnemyMissileAndACrystal) {
  Range<TypeParam> range;
  // The two missiles differ in type, so they are held through their common base.
  const Handle<Instance> targets[] = {range.missile(-400, 500),
                                      range.template missile<o_alien_freeze_missile>(400, 500)};
  range.shoot(-400, 500);
  range.step(40);
  EXPECT_FALSE(targets[0]);
  range.shoot(400, 500);
  range.step(40);
  EXPECT_FALSE(targets[1]);
}

TYPED_TEST(EveryWeapon, GivesWayToAnEmptyLauncherUnlessItIsThePlasmaCannon) {
  Range<TypeParam> range;
  // With one unit left, the next shot empties the weapon.
  range.weapon().ammo = 1;
  range.shoot();
  range.step(15);
  const bool stays = std::is_same_v<TypeParam, o_plasma>;
  EXPECT_EQ(range.weapon().template is<o_rockets>(), !stays);
  EXPECT_EQ(range.mixer.times_played(sd_equip), stays ? 0 : 1);
  EXPECT_EQ(range.weapon().ammo, 0);
  // The launcher takes the place of the weapon and does not come on top of it: still one for each
  // base.
  EXPECT_EQ(range.game.template count<o_weapons>(), 3);
}

TYPED_TEST(EveryWeapon, SurvivesAnyUpgradeValueInTheSaveFile) {
  // A negative value, a fraction and one far beyond the range of an int, used as both level and
  // bonus.
  for (double value : {-7.0, 0.5, 1e300}) {
    Range<TypeParam> range(value);
    range.ship(alien_basic, 0, 700);
    range.shoot();
    range.step_unharmed(200);
    range.frame();
    EXPECT_FALSE(range.game.template exists<o_projectiles>()) << value;
  }
}

TYPED_TEST(EveryWeapon, MeetsTheVanguardsBarrierByItsOwnRule) {
  for (Vec2 display : every_display) {
    Range<TypeParam> range(0, display);
    const o_enemy& vanguard = range.ship(alien_shield, 0, 600);
    range.level().freeze = true;  // the barrier stays between it and the gun
    range.shoot();
    range.step(30);
    // Lightning passes, and the plasma blast reaches round.
    const bool through = std::is_same_v<TypeParam, o_tesla> || std::is_same_v<TypeParam, o_plasma>;
    EXPECT_EQ(vanguard.dead, through);
    // The sound tells that the barrier took the shot. Either that happens or the Vanguard dies,
    // never both.
    EXPECT_EQ(range.mixer.times_played(sd_explosion_shield) > 0, !through);
  }
}

TYPED_TEST(EveryWeapon, LeavesNothingBehindWhenFiredIntoABlackHole) {
  Range<TypeParam> range(2);
  sc_black_hole(range.level());
  const Vec2 hole = range.template the<o_black_hole>().position - range.base().position;
  for (int shot = 0; shot < 12; ++shot) {
    // The twelve shots move from the middle of the hole to 330 beside it. The height is negated
    // because a place above the base has a negative y.
    range.shoot(hole.x + 30 * shot, -hole.y);
    range.step(30);
    range.frame();
  }
  // Long enough for the hole to close and for the shots it caught to end.
  range.step(900);
  EXPECT_FALSE((range.game.template exists<o_black_hole, o_projectiles>()));
}

TEST(HeatMissile, CurvesToItsOwnTargetThroughOtherShipsAndNoTwoShareOne) {
  Range<o_homing> range;
  const o_enemy& bystander = range.ship(alien_basic, 0, 280);
  const o_enemy& prey = range.ship(alien_basic, 450, 1000);
  // The shot starts straight up, where the bystander stands at 280, and must pass it to reach the
  // prey far to the right.
  range.shoot(0, 1000);
  EXPECT_TRUE(prey.is_target);
  ASSERT_GT(range.step_until([&] { return prey.dead; }, 100), 0);
  EXPECT_EQ(bystander.life, 1);

  const o_enemy& far = range.ship(alien_basic, 600, 1100);
  range.shoot(600, 1100);
  // Both shots are aimed at the same ship. It can belong to one missile only, so the other has to
  // take the bystander, the only other ship alive.
  range.shoot(600, 1100);
  EXPECT_TRUE(far.is_target.is(range.the<o_homing_missile>()));
  EXPECT_GT(range.step_until([&] { return far.dead && bystander.dead; }, 100), 0);
}

TEST(HeatMissile, FindsAnotherTargetWhenItsOwnDies) {
  Range<o_homing> range;
  o_enemy& first = range.ship(alien_basic, 0, 1000);
  const o_enemy& second = range.ship(alien_basic, -500, 1000);
  range.shoot(0, 1000);
  // The target is killed by hand while the missile is under way.
  first.life = 0;
  EXPECT_GT(range.step_until([&] { return second.dead; }, 100), 0);
}

TEST(HeatMissile, SplitsOnceByItsUpgradeLevelButNotOutsideTheRoom) {
  Range<o_homing> range(3);
  range.shoot();
  range.step(100);
  // With no ship to hunt, the missile flies out of the room and leaves no fragments.
  EXPECT_FALSE(range.game.exists<o_homing_missile>());

  range.shoot();
  range.the<o_homing_missile>().destroy();
  // Destroyed inside the room, it splits into three at level 3. Destroying one of these leaves
  // two, so a fragment does not split again.
  ASSERT_EQ(range.game.count<o_homing_missile>(), 3);
  range.the<o_homing_missile>().destroy();
  EXPECT_EQ(range.game.count<o_homing_missile>(), 2);
}

TEST(MachineGun, ABurstFansTowardTheMiddleAndIgnoresFurtherTaps) {
  for (auto [aside, turn] : {std::pair{-700.0, -5.0}, {0.0, 5.0}, {700.0, 5.0}}) {
    Range<o_minigun> range(3);
    range.shoot(aside, 700);
    // Comes during the burst and must change neither the bullets nor the ammo.
    range.shoot(0, 300);
    range.step(25);
    ASSERT_EQ(range.game.count<o_bullet>(), 6);
    // With 90 as straight up, a tap at -700 starts at 135 and turns by -5 down to 110. A tap at
    // 700 starts at 45 and climbs to 70, and one in the middle goes from 90 to 115.
    double expected = 90 - aside / 700 * 45;
    for (const o_bullet& bullet : range.game.all<o_bullet>()) {
      // The exchange hands out the direction due now and stores the one for the next bullet.
      EXPECT_NEAR(bullet.direction, std::exchange(expected, expected + turn), 1e-6);
    }
    EXPECT_EQ(range.weapon().ammo, 19);
    EXPECT_EQ(range.weapon().position, range.base().position);
  }
}

TEST(TurretBullet, HuntsItsMissileThroughShips) {
  Range<o_rockets> range;
  const o_enemy& scout = range.ship(alien_basic, 0, 400);
  const Handle missile(range.missile(300, 900));
  // The bullet starts on top of the scout and heads left, away from its missile, so it has to turn
  // round without hitting the ship.
  range.game.create<o_bullet_turret>(range.sky(0, 400), *missile).launch(180, 32);
  EXPECT_GT(range.step_until([&] { return !missile; }, 30), 0);
  EXPECT_FALSE(range.game.exists<o_bullet_turret>());
  EXPECT_EQ(scout.life, 1);
}

// In a black hole's pull it keeps pointing along its flight, whether its missile is still there or not.
TEST(TurretBullet, InAPullItSpinsNoFurtherOnceItsMissileIsGone) {
  Range<o_rockets> range;
  sc_black_hole(range.level());
  const Handle missile(range.missile(300, 900));
  auto& bullet =
      range.game.create<o_bullet_turret>(range.the<o_black_hole>().position + Vec2{400, 0}, *missile);
  // With no speed of its own, the bullet is moved by the pull alone.
  bullet.launch(90, 0);
  range.step(3);
  ASSERT_TRUE(bullet.pulled);
  missile->destroy();
  const double heading = bullet.direction;
  range.step(3);
  EXPECT_DOUBLE_EQ(bullet.direction, heading);
  // The 12 is the spin gathered while the missile still existed; it must not grow in the last
  // three steps.
  EXPECT_DOUBLE_EQ(bullet.angle, heading - 90 - 12);
}

TEST(PlasmaCannon, TheBlastDrainsEveryShipInItButTheVaultKeeper) {
  Range<o_plasma> range;
  const o_enemy& keeper = range.ship(alien_bonus, 0, 700);
  const o_enemy& beside = range.ship(alien_durable, 240, 620);
  const o_enemy& beyond = range.ship(alien_basic, -500, 620);
  range.shoot();
  range.step(40);
  // The Vault Keeper loses one point of its 15, while the tougher ship beside it loses all its
  // life to the blast. The third ship stands too far to the left.
  EXPECT_EQ(keeper.life, 14);
  EXPECT_TRUE(beside.dead);
  EXPECT_FALSE(beside.dead_by_missile);
  EXPECT_FALSE(beyond.dead);
}

TEST(PlasmaCannon, MakesAUnitEveryFiveSecondsEvenOnAWreck) {
  Range<o_plasma> range;
  range.weapon().ammo = 0;
  range.base().life = 0;
  // Units come at steps 300, 600 and 900. After 899 there are two, the 50 paused steps add
  // nothing, and one more step brings the third.
  range.step(899);
  range.step_paused(50);
  EXPECT_EQ(range.weapon().ammo, 2);
  range.step();
  EXPECT_EQ(range.weapon().ammo, 3);
}

TEST(Laser, FiresBeamsByItsBonus) {
  // Each beam has one tip, which is what is counted. Bonuses 0, 1, 2 and 4 give one beam more than
  // the bonus; 3 gives none.
  for (auto [bonus, beams] : {std::pair{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}}) {
    Range<o_laser> range(bonus);
    range.shoot();
    EXPECT_EQ(range.game.count<o_laser_help>(), beams);
  }
}

TEST(Laser, TheLineBurnsPlainShipsForTenStepsAndToughOnesNot) {
  Range<o_laser> range;
  range.shoot();
  range.step(7);
  const o_enemy& in_time = range.ship(alien_basic, 0, 400);
  const o_enemy& battleship = range.ship(alien_durable, 0, 600);
  range.step();
  // The two steps of the shot, seven more and one make ten, so this ship arrives just after the
  // burning has ended, while the beam can still be seen for another 30 steps.
  const o_enemy& too_late = range.ship(alien_basic, 0, 500);
  EXPECT_EQ(range.step_until([&] { return !range.game.exists<o_projectiles>(); }), 30);
  EXPECT_TRUE(in_time.dead);
  EXPECT_EQ(battleship.life, 2);
  EXPECT_EQ(too_late.life, 1);
}

TEST(Laser, AToughShipLosesAPointToEachTipThatTouchesIt) {
  struct Case {
    AlienKind kind;
    int bonus;
    int life_left;
  };
  // Every beam's tip reaches the ship here: five tips at bonus 4 take the Vault Keeper from 15 to
  // 10, and two at bonus 1 use up the 2 points of the tougher ship.
  for (auto [kind, bonus, life_left] : {Case{alien_durable, 0, 1}, Case{alien_durable, 1, 0},
                                        Case{alien_bonus, 0, 14}, Case{alien_bonus, 4, 10}}) {
    Range<o_laser> range(bonus);
    const o_enemy& ship = range.ship(kind, 0, 460);
    range.shoot();
    range.step(12);
    EXPECT_EQ(ship.life, life_left);
  }
}

TEST(Laser, SparesThePodThatItsOwnHitSetsFree) {
  Range<o_laser> range;
  range.ship(alien_mothership, 134, 500);
  range.shoot();
  range.step(25);
  // The pod appears while the beam that freed it is still there, and must keep its one point.
  EXPECT_EQ(range.the<o_alien_rescue>().life, 1);
}

TEST(Laser, ABeamEndsOnTheBarrierAndGoesWholeIfEitherEndIsTaken) {
  Range<o_laser> range;
  range.ship(alien_shield, 0, 800);
  range.level().freeze = true;
  range.shoot();
  range.step(6);
  EXPECT_TRUE(range.the<o_barrier>().covers(range.the<o_laser_help>().position));
  // Beam and tip end together: here the beam is taken away and the tip must follow, below it is
  // the other way round.
  range.the<o_laserbeam>().destroy();
  EXPECT_FALSE(range.game.exists<o_projectiles>());

  range.shoot();
  range.the<o_laser_help>().destroy();
  EXPECT_FALSE(range.game.exists<o_projectiles>());
}

TEST(Lightning, KillsOutrightAndChainsAsFarAsItsBonusAllows) {
  for (int bonus : {0, 3}) {
    Range<o_tesla> range(bonus);
    range.level().freeze = true;
    // Seven ships in a zigzag are one more than the longest chain, 3 + 3, so the bonus sets the
    // limit and not a lack of targets.
    for (int i = 0; i < 7; ++i) range.ship(alien_durable, i % 2 * 700, 400 + i * 130);
    range.shoot();
    range.step(200);
    EXPECT_EQ(range.level().kill_count, 3 + bonus);
    EXPECT_EQ(range.game.progress.ac_tesla_count, 3 + bonus);
  }
}

TEST(Lightning, GoesOnToMissilesWhenNoShipIsLeft) {
  Range<o_tesla> range;
  range.ship(alien_basic, 0, 600);
  range.missile(500, 900).speed = 14;
  range.missile<o_alien_freeze_missile>(-500, 900);
  // The chain has three links at bonus 0. The ship and the other two missiles use them up, so this
  // one is left.
  const Handle spared(range.missile(-700, 400));
  range.shoot();
  range.step(40);
  EXPECT_TRUE(spared);
  EXPECT_EQ(range.game.count<o_hostile_projectiles>(), 1);
  EXPECT_FALSE((range.game.exists<o_bolt, o_tesla_dummy>()));
}

TEST(Lightning, ALinkReachesFurtherForATargetThatStandsOffItsOwnBox) {
  for (bool off_box : {false, true}) {
    Range<o_tesla> range;
    range.level().freeze = true;
    range.ship(alien_durable, 0, 400);
    // The link goes on to the missile through a stand-in that wears the missile's sprite.
    o_alien_basic_missile& missile = range.missile(700, 600);
    // The same picture with a box that lies wholly above its centre.
    static const Sprite off_box_sprite = [] {
      Sprite sprite = s_alien_missile;
      sprite.box = Rect::at({-10, -80}, {20, 20});
      return sprite;
    }();
    // The missile keeps a pointer to the sprite, which is static and so outlives both rounds.
    if (off_box) missile.sprite = &off_box_sprite;
    range.shoot();
    ASSERT_NE(range.step_until([&] { return range.game.count<o_bolt>() == 2; }), -1);
    const double length = range.game.nth<o_bolt>(1)->scale.y;
    range.step();
    // Only the growth within one step is compared: the second bolt gains 0.3 when the box lies off
    // the centre and 0.2 otherwise.
    EXPECT_NEAR(range.game.nth<o_bolt>(1)->scale.y - length, off_box ? 0.3 : 0.2, 1e-9) << off_box;
  }
}

TEST(Lightning, TakesOnePointFromTheVaultKeeperAtEachShot) {
  Range<o_tesla> range;
  const o_enemy& keeper = range.ship(alien_bonus, 0, 700);
  // Lightning kills other ships outright, but this one goes from 15 to 14 and then to 13.
  for (int life : {14, 13}) {
    range.shoot();
    range.step(20);
    EXPECT_EQ(keeper.life, life);
  }
}

}  // namespace
}  // namespace tessaryn
