/*
 * Picks the aliens for one spawning step, places a bonus capsule and applies a laser hit. Spawning
 * rests on a single roll, held first against the quota and then against a table of bands whose
 * limits rise with the wave.
 */
#include "battle/dormant/old_rules.h"

#include "boosters/capsule.h"

namespace tessaryn {
namespace {

using enum AlienKind;

struct Band {
  int highest_roll;
  AlienKind kind;
};

// Limits must ascend, because the search takes the first one that the roll does not exceed. A roll
// of 17 gives alien_doctor at wave 0, but at wave 10 every limit is 3 higher and 17 falls under
// the first, 18, so alien_laser comes.
constexpr std::array<Band, 12> bands{{
    {15, alien_laser},
    {17, alien_doctor},
    {19, alien_freezer},
    {21, alien_mage},
    {23, alien_bomber},
    {25, alien_shield},
    {27, alien_mothership},
    {29, alien_banshee},
    {31, alien_repair},
    {33, alien_durable},
    {35, alien_small},
    {38, alien_mage},
}};
constexpr double band_shift_per_wave = 0.3;
constexpr int laser_lock_steps = 30;

}  // namespace

void sc_spawn_normal(o_level& battle) {
  const int roll = battle.random().integer(1, 100);
  if (roll >= battle.quota()) battle.sc_create_alien(alien_basic);
  // The quota caps only the second alien; the basic one has been sent by now.
  if (battle.enemy_count >= battle.quota()) return;
  const auto band = std::ranges::find_if(bands, [&](const Band& one) {
    return at_most(roll, one.highest_roll + band_shift_per_wave * battle.wave());
  });
  if (band != bands.end()) battle.sc_create_alien(band->kind);
}

void sc_powerup(const GameObject& caller) {
  caller.create<o_powerup>(caller.room_centre() + caller.f(0, -50));
}

void sc_laser_hit(o_enemy& alien) {
  if (!alien.on_screen() || alien.life <= 0 || alien.dead) return;
  if (alien.kind != alien_basic && alien.kind != alien_fast) {
    // While the alarm runs, a beam resting on the ship does nothing. Basic and fast aliens skip
    // this and are hurt on every call.
    if (alien.laser_hit.running()) return;
    alien.laser_hit.set(laser_lock_steps);
  }
  sc_laser_effect(alien);
  alien.sc_hit_enemy(1);
}

}  // namespace tessaryn
