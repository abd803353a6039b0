/*
 * Gives battle objects their common way to the level, wave, pause and view, and carries out
 * parking. The controllers are looked up afresh on each call and used without a test, so they must
 * exist by then.
 */
#include "battle/battle_object.h"

#include "battle/level.h"
#include "battle/levelbar.h"
#include "battle/pause.h"
#include "battle/shaker.h"
#include "shell/view_port.h"

namespace tessaryn {

void BattleObject::set_parked(bool parked) {
  // A repeated call with the same value ends here, so `park` and `restore` strictly alternate.
  if (std::exchange(is_parked, parked) == parked) return;
  for (Alarm* alarm : paused_alarms) parked ? alarm->hold(held_by_pause) : alarm->release(held_by_pause);
  parked ? park() : restore();
}

o_level& BattleObject::level() const { return *first<o_level>(); }

o_levelbar& BattleObject::levelbar() const { return *first<o_levelbar>(); }

int BattleObject::wave() const { return levelbar().level; }

bool BattleObject::paused() const { return first<o_pause>()->paused; }

void BattleObject::shake(double amplitude, int steps) const { first<o_shaker>()->request(amplitude, steps); }

void BattleObject::jolt_view(double amplitude) const {
  const auto roll = [&] { return random().whole(-amplitude, amplitude) * shake_factor(); };
  world().view(0).offset = {roll(), roll()};
}

void BattleObject::sc_shake(double amplitude) const {
  // Each axis takes one extreme by itself: amplitude 3 gives one of four corners, such as (3, -3),
  // before the factor.
  const auto roll = [&] { return random().pick({-amplitude, amplitude}) * shake_factor(); };
  world().view(0).offset = {roll(), roll()};
}

double BattleObject::shake_factor() const { return first<o_view_port>()->value; }

}  // namespace tessaryn
