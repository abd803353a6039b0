/*
 * Plays through the shop by taps, drags, keys and the wheel, then compares the save file, the
 * dialog, the drawn texts and the sounds with worked-out figures. A typical test builds a Shopper
 * from a small save, visits a tab, asks for a product, changes the quantity and agrees. That order
 * matters, because a product's button belongs to its tab and a dialog takes a while to listen.
 * Each display or case gets a Shopper of its own, so no purchase carries over. The ProductTexts
 * tests check the sentences on their own and against the length of the effects they describe.
 */
#include "assets/fonts.h"
#include "boosters/booster_effects.h"
#include "shop/product_texts.h"
#include "shop/shopper.h"
#include "shop/stock.h"

namespace tessaryn {
namespace {

using enum BoosterType;

int chosen(const Shopper& player) { return player.the<o_dialog_ipad>().stack; }

TEST(Shop, SellsUnitsByArrowsKeysAndWheelInEveryClass) {
  for (Vec2 display : every_display) {
    Shopper player({{"Coins", 1000}}, display);
    player.visit<BoostersTab>();
    const Vec2 panel = player.the<o_shop_panel_ipad>().position;
    EXPECT_EQ(panel.x, player.game.room().size.x / 2);
    player.ask_for(booster_turret);
    ASSERT_EQ(player.dialog(), DialogType::buy);

    const Vec2 down = player.game.nth<o_dialog_arrow>(0)->position;
    const Vec2 up = player.game.nth<o_dialog_arrow>(1)->position;
    // The quantity starts at 1 and cannot go lower, so the first tap changes nothing; three up and
    // one down then give 3.
    for (Vec2 arrow : {down, up, up, up, down}) player.tap(arrow);
    EXPECT_EQ(chosen(player), 3);
    player.more(2);
    player.hit(Key::left);
    // From 3, two more make 5 and the left key makes 4. The wheel then goes to 5, 6 and back to 5,
    // with a step for each turn so that they are taken one by one.
    for (int notches : {1, 1, -1}) {
      player.game.receive(WheelTurned{notches});
      player.step();
    }
    player.agree();

    EXPECT_EQ(player.saved("Stack7"), 5);
    // Five turrets at 125 cogs cost 625, and 1000 - 625 leaves 375.
    EXPECT_EQ(player.saved("Coins"), 375);
    EXPECT_TRUE(player.frame().drawn("375"));
    // Type 7 is the turret, which now stands in the first slot of the carousel.
    EXPECT_EQ(player.carousel()[0], 7);
    EXPECT_TRUE(player.canvas.loaded_late.empty());
  }
}

TEST(Shop, TheQuantityStopsAtTheBalanceAndFlagsIt) {
  Shopper player({{"Plasma", 7}, {"Coins", 5000}});
  player.visit<WeaponsTab>();
  player.ask_for(booster_tesla);
  player.more(5);
  // A tesla costs 2 plasma, so a balance of 7 pays for three and the remaining presses are
  // refused. The balance turns red for a moment, which is why the colour is read at once and again
  // ten steps later.
  EXPECT_EQ(chosen(player), 3);
  EXPECT_EQ(player.frame().drawn("7")->look.colour, colours::red);
  player.step(10);
  EXPECT_NE(player.frame().drawn("7")->look.colour, colours::red);

  player.agree();
  EXPECT_EQ(player.saved("Plasma"), 1);
  EXPECT_EQ(player.saved("Coins"), 5000);
}

TEST(Shop, TheQuantityLineKeepsEvenSpacesWhateverItsNumbers) {
  struct Case {
    BoosterType type;
    int more;
    bool weapon = false;
  };
  for (Vec2 display : every_display) {
    // The quantity starts at 1, so these ask for 1, 10, 99, 1 and 12 units and cover both one and
    // two digits.
    for (const Case c : {Case{booster_repair, 0},
                         {booster_laser, 9, true},
                         {booster_laser, 98, true},
                         {booster_robot, 0},
                         {booster_plasma, 11, true}}) {
      Shopper player({{"Plasma", 1000}, {"Coins", 100000}}, display);
      if (c.weapon) player.visit<WeaponsTab>();
      else player.visit<BoostersTab>();
      player.ask_for(c.type);
      player.more(c.more);
      const auto& texts = player.frame().texts;
      // The sentence is drawn first, with gaps left for its numbers. The next three calls draw the
      // total, the count and the "x" into it, so the indices below depend on that drawing order.
      const auto line = std::ranges::find_if(
          texts, [](const auto& call) { return call.text.find(" for ") != std::string::npos; });
      ASSERT_LT(line + 3, texts.end());
      // Moves a rectangle measured in the text's own coordinates to where that call drew it, so
      // that texts with different positions and scales can be compared.
      const auto span = [&](const RecordingCanvas::TextCall& call, const Rect& part) {
        return Transform(call.position, call.look.scale, 0).bounds(part);
      };
      const auto ink = [&](const RecordingCanvas::TextCall& call) {
        return span(call, text_bounds(f_prelevel_main_ipad, call.text, call.look.align));
      };
      const auto gap = [&](int n) {
        return span(*line, text_gap(f_prelevel_main_ipad, line->text, align::centre, n));
      };
      const Rect total = ink(line[1]);
      const Rect count = ink(line[2]);
      EXPECT_EQ(line[3].text, "x");
      // The space to the left of the total sets the measure. The spaces to the right of the total
      // and of the count may differ from it by 2 pixels at most.
      const double spacing = total.left - gap(1).left;
      EXPECT_NEAR(gap(1).right - total.right, spacing, 2);
      EXPECT_NEAR(gap(0).right - count.right, spacing, 2);
      // Even spaces alone would also pass if they were all tiny or negative.
      EXPECT_GT(spacing, player.game.layout.f(10));
    }
  }
}

TEST(Shop, UnitsInABoxCountTowardTheCapAndStayInTheSaveFile) {
  Shopper player({{"Stack0", 90}, {"Coins", 5000}});
  player.tap_slot(0, 4);
  player.visit<BoostersTab>();
  player.ask_for(booster_repair);
  player.more(20);
  // The four units in the box still count as owned, so 90 leaves room for nine, far fewer than the
  // twenty presses ask for.
  EXPECT_EQ(chosen(player), 9);
  player.agree();
  EXPECT_EQ(player.saved("Stack0"), 99);
  // The stack holds 90 - 4 + 9 = 95, while the save file adds the four in the box and says 99.
  EXPECT_EQ(player.game.progress.stack[booster_repair], 95);

  player.ask_for(booster_repair);
  // With 99 owned there is nothing left to sell, and the button opens no dialog at all.
  EXPECT_FALSE(player.dialog());
}

TEST(Shop, BoughtUnitsAreNotSwallowedByANegativeStack) {
  Shopper player({{"Stack0", -5}, {"Coins", 20}});
  player.visit<BoostersTab>();
  player.ask_for(booster_repair);
  player.agree();
  // Adding to the stack as it stands would give -4. A negative stack counts as empty, so one
  // bought unit makes 1.
  EXPECT_EQ(player.saved("Stack0"), 1);
}

TEST(Shop, NoAndTheBackKeyBuyNothing) {
  Shopper player({{"Coins", 100}});
  player.visit<BoostersTab>();
  player.ask_for(booster_repair);
  player.hit(Key::back);
  EXPECT_EQ(player.storage.writes, 0);

  // Taps the button directly, because ask_for would wait until the dialog listens. The row is
  // still in the window from the first visit.
  player.tap(player.button_of(booster_repair).position);
  player.agree();
  EXPECT_TRUE(player.dialog()) << "a new dialog does not listen yet";
  player.step(settling_steps);
  // This taps the dialog's first button, which declines; agree takes the last one.
  player.tap<o_dialog_button_ipad>();
  EXPECT_FALSE(player.dialog());
  // Comparing the whole map also rules out a stray Stack0 entry.
  EXPECT_EQ(player.storage.values, (SaveValues{{"Coins", 100}, {"Plasma", 0}, {"Total_Cogs", 0}}));
}

TEST(Shop, SellsThreeUpgradesAndNoFourth) {
  const struct {
    BoosterType type;
    double price;
    // Running totals, not steps: the laser goes from 1 to 2 to 4, so its last upgrade adds 2.
    std::array<double, 3> bonus;
    std::string_view shown_at_last;
  } cases[] = {{booster_repair, 1, {20, 40, 60}, "90"},
               {booster_robot, 10, {0.5, 1, 1.5}, "25"},
               {booster_laser, 15, {1, 2, 4}, "5"}};
  for (const auto& product : cases) {
    const std::string number = std::to_string(static_cast<int>(product.type));
    Shopper player({{"Plasma", 100}});
    player.visit<UpgradesTab>();
    for (double bonus : product.bonus) {
      player.ask_for(product.type);
      player.agree();
      EXPECT_EQ(player.saved("Value" + number), bonus);
    }
    player.ask_for(product.type);
    EXPECT_FALSE(player.dialog());
    EXPECT_EQ(player.saved("Upgrade" + number), 3);
    // Three upgrades at one price each, so the robot leaves 100 - 30 = 70. The refused fourth must
    // not charge anything.
    EXPECT_EQ(player.saved("Plasma"), 100 - 3 * product.price);
    EXPECT_TRUE(player.frame().drawn(product.shown_at_last));
    EXPECT_EQ(player.mixer.times_played(sd_tesla_shot_2), 1);
  }
}

TEST(Shop, AShortfallIsNamedAndLeadsToTheCurrencyTab) {
  Shopper player({{"Coins", 13}, {"Plasma", 9}});
  player.visit<WeaponsTab>();
  player.ask_for(booster_minigun);
  ASSERT_EQ(player.dialog(), DialogType::more_b);
  // The minigun costs 150 cogs, and 150 - 13 leaves 137 to find.
  EXPECT_TRUE(player.frame().drawn("137"));
  player.agree();
  EXPECT_TRUE(player.the<CurrencyTab>().active);

  player.ask_for_pack(2);
  EXPECT_EQ(player.dialog(), DialogType::more_c);
  // Agreeing to a shortfall dialog buys nothing. Only the pack after it does: 1500 cogs for 5
  // plasma turn 13 and 9 into 1513 and 4.
  player.agree();
  player.ask_for_pack(1);
  player.agree();
  EXPECT_EQ(player.storage.values, (SaveValues{{"Coins", 1513}, {"Plasma", 4}, {"Total_Cogs", 1500}}));

  player.visit<UpgradesTab>();
  player.ask_for(booster_shield);
  EXPECT_EQ(player.dialog(), DialogType::more_u);
}

TEST(Shop, TheVideoTileSaysWhyThereIsNoVideo) {
  const std::tuple<bool, bool, DialogType> cases[] = {{false, true, DialogType::ad_connection},
                                                      {true, false, DialogType::ad_error},
                                                      {true, true, DialogType::v4vc_pre}};
  for (const auto& [online, ready, expected] : cases) {
    Shopper player;
    player.device.online = online;
    player.advertising.video_ready = ready;
    player.visit();
    player.ask_for_pack(video_pack);
    EXPECT_EQ(player.dialog(), expected);
    player.agree();
    // The bool is compared with a count, so it stands for one call when both conditions hold and
    // for none otherwise.
    EXPECT_EQ(player.advertising.calls["show_rewarded_video"], online && ready);
    EXPECT_EQ(player.saved("Coins"), 0);
  }
}

TEST(Shop, AVideoIsPaidOnceWhateverIsOpenWhenItEnds) {
  for (bool shopping : {false, true}) {
    Shopper player;
    if (shopping) {
      player.visit();
      player.ask_for_pack(1);
    }
    sc_dialog_prelevel_ipad(player.game, DialogType::v4vc_post);
    player.step(settling_steps);
    player.hit(Key::back);
    const Vec2 ok = player.the<o_dialog_button_ipad>().position;
    // The position was copied because the button may be gone after the first tap. The back key
    // must not have closed the dialog before, and the second tap must not pay another 15.
    player.tap(ok);
    player.tap(ok);
    EXPECT_EQ(player.saved("Coins"), 15);
    EXPECT_EQ(player.saved("Total_Cogs"), 15);
    EXPECT_EQ(player.shop_open(), shopping);
  }
}

// `travel` at full resolution and in the 0.7 layout, whose figures are its own.
template <class Tab>
void expect_both_ends(Shopper& player, double full_travel, double scaled_travel) {
  player.visit<Tab>();
  const ScrollingList& list = player.list();
  // Ten pixels below the knob's position lies on the knob itself, so the drag takes hold of it and
  // not of the list.
  const Vec2 top = list.knob_position() + player.game.layout.f(0, 10);
  const Vec2 bottom = top + player.game.layout.f(0, 690);
  const Vec2 middle = list.window().centre();
  const Vec2 flick = player.game.layout.f(0, 300);
  const double end = player.game.layout.full_resolution() ? full_travel : scaled_travel;
  // A reference, so the checks below see where the row is after each drag.
  const o_parent_tab_boosters& first = *player.game.first<o_parent_tab_boosters>();

  EXPECT_EQ(list.scrolled(), 0);
  player.drag(top, bottom);
  EXPECT_EQ(list.scrolled(), end);
  // Where the list has them, or they would jump on the way back to the top.
  EXPECT_NEAR(first.position.y, list.place(first.start).y, 1e-9);
  EXPECT_EQ(player.game.first<o_scroll_ipad>()->position, list.knob_position());
  player.drag(bottom, top);
  EXPECT_EQ(list.scrolled(), 0);
  for (int way : {1, -1, 1}) {
    // Eight strokes of 600 pixels make 4800, more than the longest travel of 3130.88. A positive
    // way pulls the finger up and scrolls towards the end.
    for (int i = 0; i < 8; ++i) player.drag(middle + flick * way, middle - flick * way);
    EXPECT_EQ(list.scrolled(), way > 0 ? end : 0);
  }
}

TEST(Shop, EveryListReachesBothEndsByKnobAndByFinger) {
  for (Vec2 display : every_display) {
    Shopper player({}, display);
    // The scaled figures are not simply multiplied: 0.7 times 172 would be 120.4, not 119.04. Each
    // call leaves its list at the end, so the first check of the next one also shows that a newly
    // opened tab starts at the top.
    expect_both_ends<CurrencyTab>(player, 172, 119.04);
    expect_both_ends<BoostersTab>(player, 1826.65, 1284.36);
    expect_both_ends<WeaponsTab>(player, 528, 369.87);
    expect_both_ends<UpgradesTab>(player, 3130.88, 2193.24);
  }
}

TEST(Shop, TheLastRowHasItsOwnPlaceAtTheEndAndIsBackInLineAtTheTop) {
  for (auto [display, row_y] : {std::pair{display_43, 624.0}, {display_169_m, 437.09}}) {
    Shopper player({}, display);
    player.visit<UpgradesTab>();
    const Vec2& row = player.game.nth<o_shop_product_info_ipad>(total_boosters - 1)->position;
    const Vec2& button = player.button_of(booster_plasma).position;
    // A copy, unlike the references above it, which follow the row and its button through both
    // drags.
    const double button_at_first = button.y;
    const Vec2 top = player.list().knob_position() + player.game.layout.f(0, 10);
    const Vec2 bottom = top + player.game.layout.f(0, 690);

    player.drag(top, bottom);
    EXPECT_NEAR(row.y - player.list().window().top, row_y, 0.01);
    player.drag(bottom, top);
    EXPECT_EQ(button.y, button_at_first);
  }
}

TEST(Shop, AButtonBelowTheWindowCannotBePressed) {
  Shopper player({{"Coins", 500}});
  player.visit<BoostersTab>();
  // Taps without scroll_to, which would first bring the button into the window.
  player.tap(player.button_of(booster_freeze).position);
  EXPECT_FALSE(player.dialog());
}

TEST(Shop, ClosingLeavesNothingBehindAndBringsTheMusicBack) {
  Shopper player;
  const int before = player.game.count<GameObject>();
  const auto music_gain = [&] { return player.mixer.loop_of(mu_shop)->gain; };
  player.visit<UpgradesTab>();
  EXPECT_EQ(music_gain(), 0.7);
  player.tap<o_shop_ok_button_ipad>();
  // Gives the panel time to go away and the music time to return before anything is counted.
  player.step(200);
  EXPECT_EQ(player.game.count<GameObject>(), before);
  EXPECT_EQ(player.canvas.live_images, 0);
  EXPECT_EQ(music_gain(), 1);
}

TEST(ProductTexts, EndBeforeTheButtonAndHaveRoomForTheirNumber) {
  constexpr double room = 690;
  const Font& font = f_product_description_ipad;
  for (BoosterType type : booster_types) {
    // The whole bonus after three upgrades: two ordinary gains and the last one. For the laser
    // that is 2 * 1 + 2 = 4.
    const double top = 2 * prices[type].gain + prices[type].last_gain;
    for (const ProductText& text : {booster_description(type, 0), booster_description(type, top),
                                    upgrade_description(type, top_upgrade_level - 1)}) {
      EXPECT_LE(text_width(font, text.sentence), room) << text.sentence;
      // The sentence leaves a gap for its number, which is drawn separately and would run into the
      // words if it were wider.
      EXPECT_GE(text_gap(font, text.sentence, align::left).width(), text_width(font, text.number));
    }
  }
}

TEST(ProductTexts, FollowTheirNumberIntoThePlural) {
  EXPECT_TRUE(booster_description(booster_homing, 0).sentence.ends_with("missiles."));
  EXPECT_TRUE(booster_description(booster_homing, 1).sentence.ends_with("missile."));
  // The argument is the level already reached: from level 1 the bonus grows by one beam, from
  // level 2 by two.
  EXPECT_TRUE(upgrade_description(booster_laser, 1).sentence.ends_with("beam a shot."));
  EXPECT_TRUE(upgrade_description(booster_laser, 2).sentence.ends_with("beams a shot."));
  EXPECT_EQ(upgrade_description(booster_laser, 2).number, "+2");
  // The robot's first bonus is stored as 0.5 but shown as +5, so the text does not repeat the
  // stored value.
  EXPECT_EQ(upgrade_description(booster_robot, 0).number, "+5");
}

// Read against the effect's own length, which sets its alarms and its badge, at every level.
TEST(ProductTexts, PromiseTheSecondsThatATimedBoosterLastsAndWhatTheNextLevelAdds) {
  Shopper player({{"Plasma", 1000}});
  const GameObject& asker = *player.game.first<GameObject>();
  const auto seconds = [&](BoosterType type) {
    return static_cast<double>(effect_steps(asker, type)) / steps_per_second;
  };
  for (BoosterType type :
       {booster_slow, booster_freeze, booster_shield, booster_turret, booster_chaos, booster_black_hole}) {
    SCOPED_TRACE(booster_info[type].name);
    for (int level = 0; level <= top_upgrade_level; ++level) {
      const double bonus = player.game.progress.upgrades[type].bonus;
      EXPECT_EQ(booster_description(type, bonus).number, number_text(seconds(type))) << "level " << level;
      // The top level has its length checked like the others, but there is no further upgrade to
      // promise.
      if (level == top_upgrade_level) break;
      // The old length and the promise must both be taken before the upgrade, which changes what
      // they are derived from.
      const double before = seconds(type);
      const std::string promised = upgrade_description(type, level).number;
      sc_booster_upgrade(player.game, type);
      EXPECT_EQ(promised, "+" + number_text(seconds(type) - before)) << "level " << level;
    }
  }
}

}  // namespace
}  // namespace tessaryn
