// What the battle gains when a ship goes down.

#include "aliens/enemy.h"
#include "battle/levelbar.h"

namespace tessaryn {
namespace {

constexpr int combo_steps = 70;

void count_toward(Saved& counter, double cap) {
  if (counter < cap) counter += 1;
}

}  // namespace

void o_enemy::sc_enemy_points() {
  if (std::exchange(scored, true)) return;
  levelbar().score += spec().points * level().multiply;
  if (spec().role == Role::fighter) ++level().kill_count;
  if (!sucked) leave_prize();
}

void o_enemy::score_and_destroy() {
  sc_enemy_points();
  destroy();
}

void o_enemy::sc_drop() {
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
  if (spec().role == Role::fighter && !scored) --level().enemy_count;
}

}  // namespace tessaryn
