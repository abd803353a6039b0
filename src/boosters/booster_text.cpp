/*
 * Announces a booster as it takes effect: a new banner replaces the old one with a sound and a
 * shake, the first use of the type is saved, and the type is passed on for its badge.
 */
#include "boosters/booster_text.h"

#include "assets/sprites/boosters.h"
#include "boosters/cooldown.h"

namespace tessaryn {
namespace {

constexpr int banner_steps = 80;

// Must stand in the order of BoosterType, since the constructor picks the sprite by type.
constexpr PerBooster<const Sprite*> names{{
    &s_text_repair,
    &s_text_ammo,
    &s_text_slow,
    &s_text_freeze,
    &s_text_plasma_shield,
    &s_text_armageddon,
    &s_text_minigun,
    &s_text_turret,
    &s_text_homing,
    &s_text_interpolation,
    &s_text_laser,
    &s_text_robot,
    &s_text_tesla,
    &s_text_blackhole,
    &s_text_plasma,
}};

}  // namespace

o_booster_text::o_booster_text(BoosterType named)
    : Banner(*names[named], banner_steps), booster_type(named) {}

void o_booster_text::on_create() {
  Banner::on_create();
  sc_sound(sd_announce);
  shake(f(1.5), 8);
}

void sc_booster_text(const BattleObject& holder, BoosterType type) {
  holder.destroy_all<o_booster_text>();
  holder.create<o_booster_text>({}, type);

  if (Saved& used = holder.progress().ac_boosters_used[type]; !used.is_set()) {
    used = 1;
    holder.game().save({used});
  }
  sc_cooldown(holder, type);
}

}  // namespace tessaryn
