/*
 * Checks the cards that stop the battle when a kind of ship or booster appears for the first time.
 * A saved key of 0 means not yet seen and becomes 1 as the newcomer arrives, before its card has
 * been read. Ships stand still while a card is open and move once it is closed. close_card() takes
 * a card through to the end, after which the battle can be paused again and another card may
 * follow.
 */
#include "battle/panels/first_sight.h"

#include <gtest/gtest.h>

#include "assets/fonts.h"
#include "assets/sprites/aliens.h"
#include "battle/panels/panel_buttons.h"
#include "harness/battle_rig.h"

namespace tessaryn {
namespace {

using enum AlienKind;

void close_card(BattleRig& rig) {
  // The button is tapped only after the panel has come to rest. A failed ASSERT below leaves this
  // helper but not the calling test.
  rig.step_until([&] { return rig.the<o_tutorial_panel>().at_rest(); });
  rig.tap<o_resume>();
  ASSERT_NE(rig.step_until([&] { return rig.pause().can_pause(); }), -1);
}

TEST(FirstSight, ANewKindStopsTheBattleOnceAndIsSavedAtOnce) {
  BattleRig rig({.save = {{"TutorialA1", 0}}});
  const o_enemy& hunter = create_alien(rig.game, alien_fast, {700, 500});
  EXPECT_EQ(rig.saved("TutorialA1"), 1);
  rig.step(40);
  EXPECT_EQ(hunter.position, (Vec2{700, 500}));
  EXPECT_TRUE(rig.frame().drawn("New Enemy!"));
  EXPECT_TRUE(rig.canvas.drawn("Hunter"));

  close_card(rig);
  EXPECT_NE(hunter.position, (Vec2{700, 500}));
  create_alien(rig.game, alien_fast, {900, 500});
  EXPECT_FALSE(rig.pause().paused);
}

TEST(FirstSight, ANewcomerUnderAnOpenCardWaitsAndLosesItsOwnCard) {
  BattleRig rig({.save = {{"TutorialA0", 0}, {"TutorialA2", 0}}});
  create_alien(rig.game, alien_basic, {700, 500});
  const o_enemy& lurker = create_alien(rig.game, alien_small, {900, 500});
  rig.step(40);
  EXPECT_EQ(rig.game.count<o_tutorial_panel>(), 1);
  // Marked as seen although its card was never shown, so this ship will not be introduced later
  // either.
  EXPECT_EQ(rig.saved("TutorialA2"), 1);
  EXPECT_EQ(lurker.position, (Vec2{900, 500}));

  close_card(rig);
  EXPECT_NE(lurker.position, (Vec2{900, 500}));
}

TEST(FirstSight, TheShipOnTheCardRunsThroughItsFrames) {
  BattleRig rig;
  sc_pause_ipad_tutorial(rig.game, alien_basic);
  rig.step(26);
  // Frames last two steps, but frame 6 shows for one before the return to 0.
  for (int frame : {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 0}) {
    EXPECT_EQ(rig.frame().drawn(s_alien_basic)->look.frame, frame);
    rig.step();
  }
}

TEST(FirstSight, EveryCardHasItsOwnKeyAndFitsThePanel) {
  std::vector<std::pair<Sighting, std::string>> cards{{BonusCapsule{}, "TutorialB15"}};
  for (int k = 0; k < total_aliens; ++k) cards.emplace_back(alien_kinds[k], "TutorialA" + std::to_string(k));
  for (int t = 0; t < total_boosters; ++t)
    cards.emplace_back(booster_types[t], "TutorialB" + std::to_string(t));
  SaveValues nothing_seen;
  for (const auto& [sighting, key] : cards) nothing_seen[key] = 0;

  BattleRig rig({.save = nothing_seen});
  for (const auto& [sighting, key] : cards) {
    SCOPED_TRACE(key);
    // Reads 0 just before the card and 1 just after. Two cards sharing a key would fail here at
    // the second one.
    EXPECT_EQ(rig.saved(key), 0);
    introduce(rig.game, sighting);
    EXPECT_EQ(rig.saved(key), 1);
    rig.step(25);

    const auto* text = rig.frame().drawn(description_of(sighting, false));
    ASSERT_TRUE(text);
    // Text bounds are in the font's own measure, so they are scaled and moved to where the text
    // was drawn before being compared with the panel.
    const Transform drawn(text->position, text->look.scale, 0);
    const Rect ink = drawn.bounds(text_bounds(f_product_description_ipad, text->text, text->look.align));
    EXPECT_LT(ink.width(), 0.88 * rig.the<o_tutorial_panel>().size().x);
    EXPECT_LT(ink.bottom, rig.the<o_resume>().box().top);
    close_card(rig);
  }
  // Nothing the cards draw may have to be loaded in the middle of a battle.
  EXPECT_TRUE(rig.canvas.loaded_late.empty());
}

TEST(FirstSight, ATouchScreenIsToldToTap) {
  EXPECT_TRUE(description_of(BonusCapsule{}, true).starts_with("Tap it"));
  EXPECT_NE(description_of(alien_basic, true).find("and tap to shoot"), std::string::npos);
}

}  // namespace
}  // namespace tessaryn
