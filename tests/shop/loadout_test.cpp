/*
 * Plays the pre-level screen through the Shopper harness: a carousel offers owned boosters, a tap
 * on a slot moves a unit into a box, and a tap on a box gives its units back. Loading changes the
 * stock in memory, while the save's stock changes only when play is pressed. The tests also cover
 * the hints, the dialogs and the steps in which input is ignored.
 */
#include "assets/sprites/prelevel.h"
#include "boosters/booster_place.h"
#include "shop/shopper.h"

namespace tessaryn {
namespace {

using enum BoosterType;
using Types = std::vector<int>;

TEST(Carousel, ShowsTheOwnedTypesAndTheShopsEntryAsARing) {
  const struct {
    int owned;
    Types at_first, after_left, after_two_left, after_right;
  } cases[] = {
      {0, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}},
      {1, {0, -1, -1}, {0, -1, -1}, {0, -1, -1}, {0, -1, -1}},
      {2, {0, 1, -1}, {0, 1, -1}, {0, 1, -1}, {0, 1, -1}},
      {3, {0, 1, 2}, {-1, 0, 1}, {2, -1, 0}, {1, 2, -1}},
      {15, {0, 1, 2}, {14, 0, 1}, {13, 14, 0}, {1, 2, 3}},
  };
  // With three types the ring is 0, 1, 2, -1, where -1 is the shop's entry, so one turn left shows
  // -1, 0, 1. With all fifteen that entry drops out and 14 comes before 0. Below three types
  // nothing turns, and all five turns are refused.
  for (const auto& ring : cases) {
    SCOPED_TRACE(ring.owned);
    Shopper player(stocked(ring.owned, 1), display_169_m);
    EXPECT_EQ(player.carousel(), ring.at_first);
    player.turn(Side::left);
    EXPECT_EQ(player.carousel(), ring.after_left);
    player.turn(Side::left);
    EXPECT_EQ(player.carousel(), ring.after_two_left);
    // Three turns right after two left leave the carousel one to the right of its start.
    for (int i = 0; i < 3; ++i) player.turn(Side::right);
    EXPECT_EQ(player.carousel(), ring.after_right);
    EXPECT_EQ(player.mixer.times_played(sd_refused), ring.owned < 3 ? 5 : 0);
  }
}

TEST(Carousel, KeepsItsPlaceWhenATypeRunsOutUnlessThatPlaceIsGone) {
  Shopper player(stocked(6, 1));
  player.turn(Side::right);
  player.turn(Side::right);
  // Types 2, 3 and 4 are in view, and the only unit of type 2 is loaded, so 3 moves into its slot.
  // Later type 5, the last one, runs out and the view returns to the front.
  player.tap_slot(0);
  EXPECT_EQ(player.carousel(), (Types{3, 4, 5}));
  player.turn(Side::right);
  player.tap_slot(1);
  EXPECT_EQ(player.carousel(), (Types{0, 1, 3}));
  player.tap_box(0);
  EXPECT_EQ(player.carousel(), (Types{0, 1, 2}));
}

TEST(Loadout, ABoxFillsToItsCapAndThenRefusesOnceInTenSteps) {
  for (const auto& [key, cap] : {std::pair{"Stack0", 9}, {"Stack6", 3}, {"Stack13", 3}}) {
    Shopper player({{key, 20}});
    // For Stack0 this is 11 taps for 9 places. The two surplus taps follow so closely that they
    // share one refusal sound.
    player.tap_slot(0, cap + 2);
    EXPECT_EQ(player.game.starting_data[0].units, cap);
    EXPECT_EQ(player.mixer.times_played(sd_refused), 1);
    EXPECT_EQ(player.frame().drawn("Full")->look.colour, colours::red);

    player.tap_box(0);
    player.step(30);
    EXPECT_FALSE(player.frame().drawn("Full"));
    EXPECT_EQ(player.saved(key), 20);
  }
}

TEST(Loadout, ATypeKeepsToItsBoxAndASeventhIsRefused) {
  Shopper player(stocked(7, 5));
  // Types 0 to 5 fill the six boxes; type 6 finds none free, opens the dialog and keeps its 5
  // units.
  for (int i = 0; i < 7; ++i) {
    player.tap_slot(0);
    player.turn(Side::right);
  }
  EXPECT_EQ(player.dialog(), DialogType::max);
  EXPECT_EQ(player.game.progress.stack[booster_minigun], 5);

  player.step(settling_steps);
  player.tap_slot(1);
  EXPECT_FALSE(player.shop_open()) << "the shop's entry lies under the dialog";
  player.agree();

  // Box 1 is now empty, but the turn left brings type 5 to slot 0. Its unit joins the one already
  // in box 5, making 2, and the empty box is passed over.
  player.tap_box(1);
  player.turn(Side::left);
  player.tap_slot(0);
  EXPECT_FALSE(player.game.starting_data[1].type);
  EXPECT_EQ(player.game.starting_data[5].units, 2);
}

TEST(Loadout, EachHintEndsForGoodWhenItIsFollowed) {
  Shopper player(stocked(3, 5));
  player.visit();
  player.tap(player.the<o_shop_ok_button_ipad>().position + Vec2{-100, 0});
  EXPECT_TRUE(player.frame().drawn(s_prelevel_equip)) << "OK lies over a slot";

  player.tap_slot(0, 2);
  EXPECT_FALSE(player.frame().drawn(s_prelevel_equip));
  EXPECT_TRUE(player.frame().drawn(s_prelevel_unequip));
  player.tap_box(0);
  EXPECT_FALSE(player.frame().drawn(s_prelevel_unequip));
  // Each flag is saved as 1 once its hint has been followed.
  EXPECT_EQ(player.saved("PrelevelTA") + player.saved("PrelevelTB"), 2);
}

TEST(Loadout, PlaySpendsTheLoadedUnitsAndNothingStopsIt) {
  Shopper player({{"Stack6", 7}, {"Stack9", 2}});
  player.tap_slot(0, 3);
  player.tap<o_prelevel_play_ipad>();
  // The level is already on its way, so none of these four inputs may change the boxes or add a
  // transition: 7 - 3 = 4 units of Stack6 stay saved, and Stack9 keeps its 2.
  player.tap_box(0);
  player.tap_slot(1);
  player.hit(Key::back);
  player.tap<o_prelevel_play_ipad>();
  EXPECT_EQ(player.game.count<Transition>(), 1);

  ASSERT_GT(player.step_until_in(Screen::level), 0);
  player.step(10);
  const auto& slot = *player.game.first<o_booster_place>([](const auto& place) { return place.num == 0; });
  EXPECT_EQ(slot.booster_type(), booster_minigun);
  EXPECT_EQ(slot.stack(), 3);
  EXPECT_EQ(player.saved("Stack6"), 4);
  EXPECT_EQ(player.saved("Stack9"), 2);

  player.enter(Screen::prelevel);
  EXPECT_FALSE(player.game.starting_data[0].type);
}

TEST(Loadout, BackReturnsTheLoadedUnitsAndWritesNothing) {
  // PrelevelTA is set beforehand because following the equip hint would otherwise write to the
  // save.
  Shopper player({{"Stack0", 5}, {"PrelevelTA", 1}});
  player.tap_slot(0, 5);
  player.tap<o_prelevel_back_ipad>();
  ASSERT_GT(player.step_until_in(Screen::main_menu), 0);
  EXPECT_EQ(player.game.progress.stack[booster_repair], 5);
  EXPECT_EQ(player.game.inventory, std::vector{booster_repair});
  EXPECT_EQ(player.storage.writes, 0);
}

TEST(Loadout, NothingListensInTheFirstSteps) {
  Rig rig({.screen = Screen::prelevel, .save = stocked(3, 1)});
  rig.tap<o_active_ipad>();
  rig.tap<o_prelevel_play_ipad>();
  rig.tap<o_prelevel_shop_ipad>();
  rig.hit(Key::back);
  // The presses have used up the deaf steps, so the screen listens by now, yet none of them has
  // had an effect.
  EXPECT_TRUE(prelevel_listens(rig.game));
  EXPECT_FALSE(rig.game.starting_data[0].type);
}

TEST(Loadout, TheBackKeyClosesOneThingAtATime) {
  Shopper player;
  // Nothing is owned, so slot 0 holds the shop's entry and the tap opens the shop.
  player.tap_slot(0);
  player.ask_for_pack(1);
  ASSERT_EQ(player.dialog(), DialogType::more_c);

  player.hit(Key::back);
  EXPECT_FALSE(player.dialog());
  EXPECT_TRUE(player.shop_open());
  player.hit(Key::back);
  EXPECT_TRUE(prelevel_listens(player.game));
  player.hit(Key::back);
  EXPECT_TRUE(player.game.exists<o_transition_back>());
}

}  // namespace
}  // namespace tessaryn
