// Somebody taps, drags and presses keys all over the pre-level screen, and the books must still balance.
#include "shop/shopper.h"
#include "shop/stock.h"

namespace tessaryn {
namespace {

constexpr int deeds = 20000;

// Does one random deed. The targets are positions copied before the optional wait, so a tap can
// land where something has since moved or gone. With a dialog open, its own parts are the usual
// targets, otherwise whatever lies inside the room. The rest gets in one time in ten, so things
// that are covered or outside are tapped too.
void do_something(Shopper& player, Random& dice) {
  const Vec2 size = player.game.room().size;
  const auto anywhere = [&] { return Vec2{dice.real(0, size.x), dice.real(0, size.y)}; };
  std::vector<Vec2> targets;
  for (GameObject& object : player.game.all<GameObject>()) {
    const bool on_top = player.dialog() ? object.is<o_dialog_parent>() : object.inside_room();
    if (object.sprite && (on_top || dice.integer(0, 9) == 0)) targets.push_back(object.position);
  }

  if (dice.coin()) player.step(settling_steps);
  switch (dice.integer(0, 29)) {
    case 0: return player.tap(anywhere());
    case 1: return player.drag(anywhere(), anywhere(), 3);
    case 2: return player.drag(dice.pick(targets), dice.pick(targets), 1);
    case 3: return player.hit(dice.pick({Key::back, Key::left, Key::right}));
    case 4: return player.more(dice.integer(1, 30));
    // The key goes down and up with no step in between, and the tap below follows at once.
    case 5:
      player.game.receive(KeyPressed{Key::back});
      player.game.receive(KeyReleased{Key::back});
      [[fallthrough]];
    default: return player.tap(dice.pick(targets));
  }
}

// What the player has, and what the shop would have asked for it.
struct Books {
  // A purchase turns money into goods and leaves both sums as they were: 1000 cogs make 1000, and
  // so do 375 cogs with five turrets at 125. Earned cogs raise coins and total_cogs alike, so they
  // cancel out.
  explicit Books(const Game& game)
      : cogs(game.progress.coins - game.progress.total_cogs), plasma(game.progress.plasma) {
    for (BoosterType type : booster_types) {
      const Price unit = prices[type].unit;
      (unit.currency == Currency::cogs ? cogs : plasma) += unit.amount * owned_units(game, type);
      plasma += prices[type].upgrade.amount * game.progress.upgrades[type].level;
    }
  }

  double cogs;
  double plasma;
};

// Takes the rise of total_cogs during one deed. The reward must match exactly: 1500 belongs to the
// pack for 5 plasma, and a rise that matches no pack counts as free.
double plasma_paid_for(double cogs) {
  for (const CogPack& pack : cog_packs) {
    if (pack.reward == cogs) return pack.price.amount;
  }
  return 0;
}

// Sits out a departure, if there is one, and opens the screen anew.
void come_back(Shopper& player) {
  if (!player.game.exists<Transition>() && player.game.screen() == Screen::prelevel) return;
  player.step_until_in(Screen::loading);
  // Wherever the departure was heading, the goal is replaced during loading, so the next deed
  // starts on the pre-level screen.
  player.game.next_room = Screen::prelevel;
  player.enter(Screen::prelevel);
}

TEST(RandomTapping, NoUnitAndNoMoneyVanishesOrDoubles) {
  std::uint64_t seed = 0;
  for (Vec2 display : every_display) {
    Random dice(++seed);
    Shopper player(stocked(9, 2, {{"Stack1", 96}, {"Coins", 3000}, {"Plasma", 900}}), display);
    const Progress& progress = player.game.progress;
    for (int deed = 0; deed < deeds; ++deed) {
      const Books before(player.game);
      const double earned = progress.total_cogs;
      do_something(player, dice);
      // Has to be read before come_back, which overwrites next_room. A departure for a level skips
      // the comparison of the books, but not the checks after it.
      const bool playing = player.game.exists<o_transition_out>() || player.game.next_room == Screen::level;
      come_back(player);

      if (!playing) {
        const Books after(player.game);
        ASSERT_EQ(after.cogs, before.cogs);
        // Buying 1500 cogs for 5 plasma leaves the cogs side unchanged and the plasma side 5
        // lower, so the price is added back.
        ASSERT_EQ(after.plasma + plasma_paid_for(progress.total_cogs - earned), before.plasma);
      }
      ASSERT_GE(std::min<double>(progress.coins, progress.plasma), 0);
      ASSERT_EQ(player.saved("Coins"), progress.coins);
      ASSERT_EQ(player.saved("Plasma"), progress.plasma);
      for (BoosterType type : booster_types) {
        ASSERT_GE(progress.stack[type], 0);
        ASSERT_LE(owned_units(player.game, type), most_owned_units);
        ASSERT_EQ(player.saved("Stack" + std::to_string(static_cast<int>(type))),
                  owned_units(player.game, type));
      }
    }
    // With nothing sold the books would balance trivially.
    EXPECT_GT(player.mixer.times_played(sd_purchase), 30);
  }
}

TEST(RandomTapping, AMangledSaveFileGetsNoWorse) {
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    Random dice(seed);
    const auto odd = [&] {
      return dice.pick({-1e300, -7.0, -0.5, 0.0, 0.5, 1.5, 2.5, 98.5, 150.0, 5e9, 1e300});
    };
    SaveValues save{{"Coins", odd()}, {"Plasma", odd()}, {"PrelevelTA", odd()}};
    // The bound is inclusive, so keys numbered total_boosters are written as well.
    for (int type = 0; type <= total_boosters; ++type) {
      for (const char* family : {"Stack", "Upgrade", "Value"}) save[family + std::to_string(type)] = odd();
    }

    Shopper player(save, dice.pick(every_display));
    const Progress& progress = player.game.progress;
    for (int deed = 0; deed < deeds / 4; ++deed) {
      do_something(player, dice);
      come_back(player);
      player.frame();
      // A balance that starts at -7 may stay there but not sink further; one that starts at 150
      // may not fall below 0.
      ASSERT_GE(progress.coins, std::min(save["Coins"], 0.0));
      ASSERT_GE(progress.plasma, std::min(save["Plasma"], 0.0));
      for (BoosterType type : booster_types) {
        const double at_first = save["Stack" + std::to_string(static_cast<int>(type))];
        ASSERT_GE(progress.stack[type], std::min(at_first, 0.0));
        // A stack of 150 in the save file may stay above the cap but not grow, while one of 2.5
        // may rise to the cap.
        ASSERT_LE(owned_units(player.game, type), std::max<double>(at_first, most_owned_units));
      }
    }
  }
}

}  // namespace
}  // namespace tessaryn
