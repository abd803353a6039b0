/*
 * Holds the running game against the progress read at launch, the save file as it stands, and the
 * objects in the room. The purse, the save file and late pictures are checked on every screen, the
 * wave and the booster slots only in a battle. The first rule that fails throws `BrokenRule` and
 * ends the check.
 */
#include "harness/player/audit.h"

#include "aliens/enemy.h"
#include "battle/base.h"
#include "boosters/booster.h"
#include "boosters/booster_place.h"
#include "boosters/drop_bans.h"
#include "shell/transitions.h"
#include "shop/stock.h"

namespace tessaryn {

void require(bool holds, std::string_view otherwise) {
  if (!holds) throw BrokenRule(std::string(otherwise));
}

void Audit::check() const {
  check_purse();
  check_save_file();
  require(rig_.canvas.loaded_late.empty(), "a picture was drawn that its room had not loaded");
  if (rig_.game.screen() != Screen::level) return;
  check_wave();
  check_slots();
}

// Units in a start box are out of the stack but not yet spent: 5 in the stack and 2 in a box count
// as 7. Once the way out has begun, or on another screen, the stack alone counts.
double Audit::owned(BoosterType type) const {
  const Game& game = rig_.game;
  double units = game.progress.stack[type];
  if (game.screen() != Screen::prelevel || game.exists<o_transition_out>()) return units;
  for (const StartBox& box : game.starting_data) {
    if (box.type == type) units += box.units;
  }
  return units;
}

void Audit::check_purse() const {
  const Progress& now = rig_.game.progress;
  // The floor is zero or the launch value, whichever is lower: a save that began at -50 may stay
  // there, one that began at 30 may not go below 0.
  require(now.coins >= std::min<double>(0, at_launch_.coins), "the cogs are negative");
  require(now.plasma >= std::min<double>(0, at_launch_.plasma), "the plasma is negative");
  for (BoosterType type : booster_types) {
    const double before = at_launch_.stack[type];
    require(at_least(now.stack[type], std::min(0.0, before)), "a stock is negative");
    require(at_most(owned(type), std::max<double>(most_owned_units, before)), "a stock is above 99");
  }
}

void Audit::check_save_file() const {
  const auto agree = [&](const SavedValue& held) {
    if (!same(rig_.saved(held.key), held.value)) throw BrokenRule("the save file disagrees on " + held.key);
  };
  const Progress& p = rig_.game.progress;
  for (const Saved* value :
       {&p.coins, &p.plasma, &p.hscore, &p.total_cogs, &p.total_plasma, &p.top_level, &p.aliens_killed,
        &p.prelevel_tutorial, &p.prelevel_tutorialb, &p.tutorial.booster_capsule}) {
    agree(*value);
  }
  for (const Saved& seen : p.tutorial.aliens) agree(seen);
  for (BoosterType type : booster_types) {
    // The file is expected to hold the boxed units too, so the total is compared and not the bare
    // stack.
    agree(p.stack[type].written_as(owned(type)));
    agree(p.upgrades[type].level);
    agree(p.upgrades[type].bonus);
    agree(p.tutorial.boosters[type]);
    agree(p.ac_boosters_used[type]);
  }
}

void Audit::check_wave() const {
  const Game& game = rig_.game;
  const o_level& level = rig_.the<o_level>();
  require(level.kill_count <= level.enemy_count, "more aliens were killed than came");
  // With 10 aliens in the wave and 7 killed, at least 3 must exist, or the wave could never end.
  // More than that is allowed.
  require(level.enemy_count - level.kill_count <= game.count<o_enemy>(),
          "the wave has stalled: it waits for aliens that are gone");
  for (const o_base& base : game.all<o_base>()) {
    require(base.life >= 0 && base.life <= full_life, "a base's life is out of range");
  }
}

void Audit::check_slots() const {
  const Game& game = rig_.game;
  PerBooster<int> in_slots;
  for (const o_booster_place& slot : game.all<o_booster_place>()) {
    if (const auto type = slot.booster_type()) in_slots[*type] += slot.stack();
  }
  PerBooster<int> at_large;
  // Adds one for each booster that is not `sucked`.
  for (const o_booster& booster : game.all<o_booster>()) at_large[booster.booster_type] += !booster.sucked;

  for (BoosterType type : booster_types) {
    require(in_slots[type] == at_large[type], "the slots disagree with the boosters that exist");
    // Hold counts are compared only for the limited types.
    require(!booster_info[type].limited || hold_count(game, type) == at_large[type],
            "a hold count disagrees with the boosters that exist");
  }
}

}  // namespace tessaryn
