// The numbers of the sixteen kinds.
#pragma once

#include <optional>

#include "assets/sounds.h"
#include "assets/sprites/aliens.h"
#include "shell/alien_kind.h"

namespace tessaryn {

enum class Warhead { plain, banshee, mage, shield, mothership };
// Counts from the last enumerator, 4 + 1 = 5, so a new warhead has to go before `mothership` or
// this line must change.
inline constexpr int total_warheads = static_cast<int>(Warhead::mothership) + 1;

// A null launch_sound means missiles without a sound, as in silent_missiles. A ship without
// missiles has no Armament at all, which is what `unarmed` expresses.
struct Armament {
  Warhead warhead = Warhead::plain;
  const Sound* launch_sound = nullptr;
};

enum class Role {
  fighter,    // counts toward the wave's quota
  straggler,  // does not count, but holds the wave open
  bonus,      // does neither
};

// The rows below fill these fields by position, so reordering them changes what the numbers mean.
// `role` comes last because most rows leave it at fighter.
struct AlienStats {
  const Sprite* sprite;
  double speed;
  int life;
  int points;
  std::optional<Armament> armament;
  Role role = Role::fighter;
};

inline constexpr Armament plain_missiles{Warhead::plain, &sd_alien_missile};
inline constexpr Armament silent_missiles{};
inline constexpr std::nullopt_t unarmed = std::nullopt;

// A row does not name its kind; its position alone tells, running from basic to slot as in
// create_alien(). The ninth, for example, is the bomber: speed 4, one life, 260 points and no
// missiles.
inline constexpr PerAlien<AlienStats> alien_table{{
    {&s_alien_basic, 4.6, 1, 100, plain_missiles},
    {&s_alien_fast, 7, 1, 150, plain_missiles},
    {&s_small, 5.1, 1, 175, plain_missiles},
    {&s_alien_durable_idle, 4.4, 2, 200, plain_missiles},
    {&s_alien_repair_idle, 4.7, 2, 250, plain_missiles},
    {&s_alien_banshee, 5.6, 1, 175, Armament{Warhead::banshee, &sd_banshee_missile}},
    {&s_alien_mothership_three, 4, 3, 300, Armament{Warhead::mothership, &sd_alien_missile}},
    {&s_alien_shield, 5, 1, 225, Armament{Warhead::shield, &sd_shield_missile}},
    {&s_alien_bomber, 4, 1, 260, unarmed},
    {&s_alien_mage, 5.8, 1, 310, Armament{Warhead::mage, &sd_mage_missile}},
    {&s_alien_freezer, 4.9, 1, 345, unarmed},
    {&s_alien_doctor, 4.6, 1, 370, unarmed},
    {&s_alien_laser, 5.3, 1, 400, unarmed},
    {&s_alien_rescue, 4.8, 1, 50, silent_missiles, Role::straggler},
    {&s_alien_bonus, 4.5, 15, 500, unarmed, Role::bonus},
    {&s_alien_slot, 6.2, 1, 200, unarmed, Role::bonus},
}};

}  // namespace tessaryn
