/*
 * Shoots ships down near a hovering medic and checks whom it revives, in what state, and how often
 * it casts. shot_down() hands back a Handle, which turns false once the ship is gone, so a test
 * can ask about a ship whether or not it was revived. The later tests pin down the cast itself:
 * one medic per wreck, one beam per cast, and a rest that counts unpaused steps.
 */
#include "aliens/medic.h"

#include <gtest/gtest.h>

#include "aliens/mothership.h"
#include "boosters/time_overlays.h"
#include "harness/battle_rig.h"

namespace tessaryn {
namespace {

using enum AlienKind;

constexpr Vec2 station{700, 300};
constexpr Vec2 nearby{1300, 400};

Handle<o_enemy> shot_down(BattleRig& rig, AlienKind kind, Vec2 at) {
  o_enemy& ship = rig.hovering(kind, at);
  // Hits for exactly the life the ship has, so it falls at once whatever its kind.
  ship.sc_hit_enemy(ship.life);
  return ship;
}

TEST(Medic, ARevivedShipFliesAgainButIsPaidForOnlyOnce) {
  for (Vec2 display : every_display) {
    BattleRig rig({.display = display});
    const Layout& layout = rig.game.layout;
    rig.hovering(alien_doctor, layout.f(station));
    const Handle ship = shot_down(rig, alien_durable, layout.f(nearby));
    rig.step_unharmed(100);
    ASSERT_TRUE(ship);
    EXPECT_EQ(ship->life, 2);
    EXPECT_EQ(ship->angle, 0);
    EXPECT_EQ(ship->speed, ship->full_speed());
    EXPECT_FALSE(rig.game.exists<o_rez_bolt>());

    ship->sc_hit_enemy(2);
    // The medic's rest of about 300 steps outlasts this wait, so the second fall is final.
    rig.step_unharmed(150);
    EXPECT_FALSE(ship);
    EXPECT_EQ(rig.bar().score, 200);
    // The second kill adds neither points nor a kill, and enemy_count stays at medic plus ship.
    EXPECT_EQ(rig.level().kill_count, 1);
    EXPECT_EQ(rig.level().enemy_count, 2);
  }
}

TEST(Medic, WhomItRevivesAndWithWhatLife) {
  struct Case {
    AlienKind kind;
    Vec2 at;
    int life;
  };
  for (const Case& c : std::initializer_list<Case>{{alien_doctor, nearby, 1},
                                                   {alien_repair, nearby, 2},
                                                   {alien_mothership, nearby, 1},
                                                   {alien_bonus, nearby, 0},
                                                   {alien_slot, nearby, 0},
                                                   {alien_basic, {1300, 1150}, 0}}) {
    BattleRig rig;
    rig.hovering(alien_doctor, station);
    const Handle ship = shot_down(rig, c.kind, c.at);
    rig.step_unharmed(30);
    // A wreck still falling with life 0 and a ship already removed both read as 0, meaning not
    // revived. The alien_basic case fails by its place, not its kind, since the next test revives
    // one from nearby.
    EXPECT_EQ(ship ? ship->life : 0, c.life) << alien_names[c.kind];
    // Killed outright, the mothership releases no pod; brought back with life 1, she is in the
    // state that has released two.
    EXPECT_EQ(rig.game.count<o_alien_rescue>(), c.kind == alien_mothership ? 2 : 0);
  }
}

TEST(Medic, AShipRevivedInTheConfusionIsMarkedAgain) {
  BattleRig rig;
  rig.level().sc_chaos();
  rig.hovering(alien_doctor, station);
  const Handle ship = shot_down(rig, alien_basic, nearby);
  rig.step_unharmed(30);
  // Searches by the ship that the mark follows, as the medic may carry a mark of its own.
  EXPECT_TRUE(rig.game.first<o_chaos>([&](const o_chaos& mark) { return mark.follow.is(*ship); }));
}

TEST(Medic, OnlyOneOfTwoCastsAndAPauseDoesNotShortenItsRest) {
  BattleRig rig;
  const auto& first = *rig.hovering(alien_doctor, station).as<o_alien_doctor>();
  const auto& second = *rig.hovering(alien_doctor, station + Vec2{0, 100}).as<o_alien_doctor>();
  shot_down(rig, alien_bomber, station + Vec2{0, 500});
  rig.step_until([&] { return first.in_form(); });
  rig.step(14);
  EXPECT_TRUE(second.ready());
  EXPECT_EQ(rig.mixer.times_played(sd_rez_bolt), 1);

  rig.pause().stop_battle();
  rig.step(400);
  rig.pause().sc_resume();
  // The 14 steps before the pause and 286 after it make a rest of 300. The pause lasts 400, so if
  // it counted, the medic would be ready at once.
  EXPECT_EQ(rig.step_until([&] { return first.ready(); }), 286);
}

TEST(Medic, ACastHeldStillSendsOneBeam) {
  BattleRig rig;
  o_enemy& medic = rig.hovering(alien_doctor, station);
  shot_down(rig, alien_basic, nearby);
  rig.step_until([&] { return medic.in_form() && medic.frame == 5; });
  // Holds the animation on frame 5 for 30 steps. A beam sent on each step that shows the frame
  // would sound many times.
  medic.animation_speed = 0;
  rig.step(30);
  EXPECT_EQ(rig.mixer.times_played(sd_rez_bolt), 1);
}

}  // namespace
}  // namespace tessaryn
