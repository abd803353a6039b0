#include "aliens/mechanic.h"
#include "aliens/plain_aliens.h"
#include "aliens/specter.h"
#include "aliens/vanguard.h"

namespace tessaryn {

o_enemy& create_alien(World& world, AlienKind kind, Vec2 at) {
  using enum AlienKind;
  switch (kind) {
    case alien_basic: return world.create<o_alien_basic>(at);
    case alien_small: return world.create<o_alien_small>(at);
    case alien_durable: return world.create<o_alien_durable>(at);
    case alien_repair: return world.create<o_alien_repair>(at);
    case alien_banshee: return world.create<o_alien_banshee>(at);
    case alien_shield: return world.create<o_alien_shield>(at);
    default: return world.create<o_alien_fast>(at);
  }
}

}  // namespace tessaryn
