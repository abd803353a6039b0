// The controller's wave rules. Wave N sends 5N aliens and ends when they are all down.

#include "aliens/enemy.h"
#include "battle/base.h"
#include "battle/interludes/interlude.h"
#include "battle/level.h"
#include "battle/levelbar.h"
#include "battle/levelup.h"
#include "battle/weapon.h"
#include "boosters/black_hole.h"

namespace tessaryn {
namespace {

using enum AlienKind;

struct Newcomer {
  int wave;
  AlienKind kind;
};

// Must stay in rising order of wave, as sc_new_aliens keeps the last entry that fits: wave 12
// yields alien_banshee, listed under 11.
constexpr std::array<Newcomer, 12> newcomers{{
    {3, alien_fast},
    {5, alien_small},
    {7, alien_durable},
    {9, alien_repair},
    {11, alien_banshee},
    {13, alien_mothership},
    {15, alien_shield},
    {17, alien_bomber},
    {19, alien_mage},
    {21, alien_freezer},
    {24, alien_doctor},
    {26, alien_laser},
}};

constexpr int wave_break = 220;
constexpr int interlude_break = 300;
constexpr int interlude_interval = 5;
constexpr int escort_percent = 85;
constexpr int last_wave_without_merchant = 8;
constexpr int achievement_wave = 25;
constexpr int second_track_wave = 8;
constexpr int third_track_wave = 16;
constexpr int track_change_delay = 30;
constexpr double old_track_fade_ms = 833.33;

// The kind that joined last, if any has.
std::optional<AlienKind> sc_new_aliens(int wave) {
  std::optional<AlienKind> newest;
  for (const Newcomer& newcomer : newcomers) {
    if (newcomer.wave <= wave) newest = newcomer.kind;
  }
  return newest;
}

// Steps between launches: 119 in wave 1, 11 in wave 19, then 30. Without the cut the formula would
// fall below zero at wave 21, and send_aliens divides by the result.
constexpr int spawn_interval(int wave) { return wave < 20 ? 125 - 6 * wave : 30; }

}  // namespace

// The wave's last aliens may have been left shrunken by a black hole that has closed.
void o_level::sc_clear_bh_aliens() const {
  if (enemy_count < quota() || exists<o_black_hole>()) return;
  for (o_enemy& alien : all<o_enemy>()) {
    if (alien.shrunken()) alien.score_and_destroy();
  }
}

void o_level::send_aliens() {
  if (step_count % spawn_interval(wave()) == 0 && enemy_count < quota()) sc_spawn_tutorial();
  // Comes after about 70 in 100 of the wave has been sent: in wave 2 that is 3.5 * 2 = 7 aliens of
  // 10.
  if (!bonus_spawn && wave() > 1 && enemy_count >= rounded(3.5 * wave()) && bases_alive() > 0) {
    send_bonus_alien();
  }
}

// Scouts thin out by 7 in 100 a wave. With or in place of one comes a Hunter or the newest kind.
void o_level::sc_spawn_tutorial() {
  const bool escorted = random().integer(1, 100) <= escort_percent;
  world().reseed();
  const std::optional<AlienKind> newest = sc_new_aliens(wave());
  // Wave 3 sends a scout on rolls above 21, so 79 times in 100; from wave 15 on, 7 * 15 = 105 is
  // out of the roll's reach and no scout comes. Before the first newcomer the scout is certain.
  const bool scout = !newest || random().integer(1, 100) > 7 * wave();
  if (scout) sc_create_alien(alien_basic);
  // Without a scout the escort roll is ignored, so that the launch does not come out empty. The
  // quota is tested again because the scout may have filled it.
  if (newest && enemy_count < quota() && (escorted || !scout)) {
    sc_create_alien(random().pick({alien_fast, *newest}));
  }
}

void o_level::send_bonus_alien() {
  const bool late = wave() > last_wave_without_merchant;
  // Up to wave 8 only even waves go on from here, with alien_bonus. From wave 9 on each wave may,
  // and one time in six it is alien_slot.
  if (!late && wave() % 2 != 0) return;
  bonus_spawn = true;
  sc_create_alien(late && random().integer(1, 6) == 1 ? alien_slot : alien_bonus);
}

o_enemy& o_level::sc_create_alien(AlienKind kind) {
  world().reseed();
  const int entry = random().integer(0, 3);
  if (entry < 2) {
    return create_alien(world(), kind,
                        {entry == 0 ? -f(200) : room_size().x + f(200), random().real(0, f(900))});
  }
  // Entries 2 and 3 come from above, 100 to 1000 to the right or left of the centre, so none
  // starts right over it.
  const int aside = random().whole(f(100), f(1000));
  return create_alien(world(), kind, {room_centre().x + (entry == 2 ? aside : -aside), -f(190)});
}

void o_level::sc_level_check() {
  if (!quota_met()) return;
  // A bonus alien still in flight does not hold up the next wave.
  if (first<o_enemy>([](const o_enemy& alien) { return !alien.dead && !alien.is_bonus_alien(); })) return;
  if (wave() >= achievement_wave) world().ports.game_services.unlock_achievement("ac_level");
  begin_next_wave();
}

void o_level::begin_next_wave() {
  ++levelbar().level;
  bonus_spawn = false;
  enemy_count = kill_count = 0;
  latest_kill = nullptr;

  cooldown = true;
  const bool interlude = wave() % interlude_interval == 0;
  break_end.set(interlude ? interlude_break : wave_break);
  if (interlude) sc_funny_effect(game());

  change_music();
  create<o_levelup>(room_centre());
  sc_level_reload();
}

void o_level::change_music() {
  if (wave() != second_track_wave && wave() != third_track_wave) return;
  audio().set_music_gain(0, old_track_fade_ms);
  next_track = wave() == second_track_wave ? &mu_level2 : &mu_level3;
  track_change.set(track_change_delay);
}

void o_level::sc_level_reload() {
  for (o_base& base : all<o_base>()) {
    // Bases without life get nothing. The supply grows with the wave: where wave() is 6, each
    // living base gets six units.
    if (base.life > 0) base.weapon().supply(wave());
  }
}

}  // namespace tessaryn
