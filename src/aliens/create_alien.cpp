/*
 * Turns an AlienKind, a plain value, into a live ship of the matching class, created in the given
 * world at the given position.
 */
#include <stdexcept>

#include "aliens/bonus_aliens.h"
#include "aliens/demolisher.h"
#include "aliens/freezer.h"
#include "aliens/illusionist.h"
#include "aliens/mechanic.h"
#include "aliens/medic.h"
#include "aliens/mothership.h"
#include "aliens/plain_aliens.h"
#include "aliens/solar_ray.h"
#include "aliens/specter.h"
#include "aliens/vanguard.h"

namespace tessaryn {

// Callers get the common base, so every class named here has to derive from o_enemy.
o_enemy& create_alien(World& world, AlienKind kind, Vec2 at) {
  using enum AlienKind;
  // Without a default label, a compiler that checks switches over enums can point out a new kind
  // that has no case.
  switch (kind) {
    case alien_basic: return world.create<o_alien_basic>(at);
    case alien_fast: return world.create<o_alien_fast>(at);
    case alien_small: return world.create<o_alien_small>(at);
    case alien_durable: return world.create<o_alien_durable>(at);
    case alien_repair: return world.create<o_alien_repair>(at);
    case alien_banshee: return world.create<o_alien_banshee>(at);
    case alien_mothership: return world.create<o_alien_mothership>(at);
    case alien_shield: return world.create<o_alien_shield>(at);
    case alien_bomber: return world.create<o_alien_bomber>(at);
    case alien_mage: return world.create<o_alien_mage>(at);
    case alien_freezer: return world.create<o_alien_freezer>(at);
    case alien_doctor: return world.create<o_alien_doctor>(at);
    case alien_laser: return world.create<o_alien_laser>(at);
    case alien_rescue: return world.create<o_alien_rescue>(at);
    case alien_bonus: return world.create<o_alien_bonus>(at);
    case alien_slot: return world.create<o_alien_slot>(at);
  }
  // Reached by a value outside the listed kinds, such as a bad cast from an integer; throwing
  // avoids running off the end without a reference to return.
  throw std::logic_error("no such kind of alien");
}

}  // namespace tessaryn
