// What the battle gains when a ship goes down.

#include "aliens/bonus_aliens.h"
#include "aliens/enemy.h"
#include "battle/levelbar.h"
#include "boosters/booster.h"
#include "boosters/capsule.h"

namespace tessaryn {
namespace {

constexpr int combo_steps = 70;
constexpr int booster_percent = 6;
constexpr int capsule_percent = 25;  // with the boosters' share
constexpr double capsule_percent_a_wave = 0.2;

void count_toward(Saved& counter, double cap) {
  if (counter < cap) counter += 1;
}

}  // namespace

void o_enemy::sc_enemy_points() {
  if (std::exchange(scored, true)) return;
  levelbar().score += stats().points * level().multiply;
  const bool counted = stats().role == Role::fighter;
  if (counted) ++level().kill_count;
  if (sucked) return;
  if (counted && level().quota_met() && level().latest_kill.is(*this)) sc_booster_drop();
  leave_prize();
}

void o_enemy::sc_booster_drop() const {
  if (first<o_booster>([](const o_booster& booster) { return booster.flying; })) create<o_powerup>(position);
  else sc_spawn_reward();
}

// A booster that appears within a Merchant is the one that it shows; any other is drawn by lot.
void o_enemy::sc_spawn_reward() const {
  if (covering<o_alien_slot>(position)) create<o_booster>(position, nearest<o_alien_slot>(position)->booster);
  else create<o_booster>(position);
}

void o_enemy::score_and_destroy() {
  sc_enemy_points();
  destroy();
}

// Only a kill by the player's own shot drops anything, and always a capsule until one has been seen.
void o_enemy::sc_drop() const {
  if (dead_by_missile && !sucked) {
    const bool capsule_seen = progress().tutorial.booster_capsule.is_set();
    const int roll = random().integer(1, 100);
    const double capsule_odds = capsule_percent + level().combo + capsule_percent_a_wave * wave();
    if (capsule_seen && roll <= booster_percent) sc_spawn_reward();
    else if (!capsule_seen || at_most(roll, capsule_odds)) create<o_powerup>(position);
  }
  ++level().combo;
  level().combo_end.set(combo_steps);
}

void o_enemy::on_destroy() {
  // A change of form runs this handler too, and is no loss of a ship.
  if (!destroyed()) return;
  if (sucked) count_toward(progress().ac_bh_count, ac_bh_count_cap);
  if (zap) count_toward(progress().ac_tesla_count, ac_tesla_count_cap);
  if (dead || sucked) ++level().alien_kill_count;
  // The wave sends exactly as many ships as it needs kills, so one that goes uncounted is sent again.
  if (stats().role == Role::fighter && !scored) --level().enemy_count;
}

}  // namespace tessaryn
