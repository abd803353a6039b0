#include "boosters/booster_effects.h"

#include "battle/base.h"
#include "battle/homing.h"
#include "battle/laser.h"
#include "battle/lightning.h"
#include "battle/minigun.h"
#include "battle/plasma_cannon.h"
#include "boosters/armageddon.h"
#include "boosters/black_hole.h"
#include "boosters/booster_strengths.h"
#include "boosters/booster_text.h"
#include "boosters/robot.h"
#include "boosters/shield.h"
#include "boosters/turret.h"

namespace tessaryn {
namespace {

using enum BoosterType;

// Whatever the save file says, an effect has a first half and a second, and so an end.
constexpr int shortest_effect = 2;
// The shop's greatest is 60. An edited one must not freeze a wave for days.
constexpr double greatest_bonus = 100;

constexpr int new_weapon_ammo = 7;

// A wreck is the Repair Robot's work: queued repair would raise it from the ground, and its gun stays empty.
void sc_booster_repair(o_base& base) {
  if (base.life > 0) base.sc_repair_effect(to_int(strength(base, booster_repair)));
  sc_booster_text(base, booster_repair);
}

void sc_booster_ammo(const o_base& base) {
  if (base.life == 0) return;
  base.weapon().supply(strength(base, booster_ammo));
  sc_booster_text(base, booster_ammo);
  base.sc_sound(sd_pickup);
}

// The new weapon takes over the old one's ammunition.
template <class Weapon>
void sc_booster_weapons_use(const o_base& base, BoosterType type) {
  o_weapons& old = base.weapon();
  old.destroy();
  o_weapons& mounted = base.create<Weapon>(base.position);
  mounted.ammo = old.ammo;
  mounted.supply(new_weapon_ammo);
  sc_booster_text(base, type);
  base.sc_sound(sd_equip);
}

void sc_booster_machinegun(const o_base& base) { sc_booster_weapons_use<o_minigun>(base, booster_minigun); }
void sc_homing(const o_base& base) { sc_booster_weapons_use<o_homing>(base, booster_homing); }
void sc_booster_laser(const o_base& base) { sc_booster_weapons_use<o_laser>(base, booster_laser); }
void sc_tesla(const o_base& base) { sc_booster_weapons_use<o_tesla>(base, booster_tesla); }
void sc_plasma(const o_base& base) { sc_booster_weapons_use<o_plasma>(base, booster_plasma); }

}  // namespace

void apply_booster(const BattleObject& user, BoosterType type, Vec2 point) {
  o_base& base = *user.nearest<o_base>(point);
  switch (type) {
    case booster_repair: return sc_booster_repair(base);
    case booster_ammo: return sc_booster_ammo(base);
    case booster_slow: return user.level().sc_booster_time();
    case booster_freeze: return user.level().sc_freeze();
    case booster_shield: return sc_booster_shield(base, point);
    case booster_armageddon: return sc_armageddon(user);
    case booster_minigun: return sc_booster_machinegun(base);
    case booster_turret: return sc_turret(base);
    case booster_homing: return sc_homing(base);
    case booster_chaos: return user.level().sc_chaos();
    case booster_laser: return sc_booster_laser(base);
    case booster_robot: return sc_booster_robot(base);
    case booster_tesla: return sc_tesla(base);
    case booster_black_hole: return sc_black_hole(user);
    case booster_plasma: return sc_plasma(base);
  }
}

double upgrade_bonus(const GameObject& asker, BoosterType type) {
  return std::min<double>(asker.progress().upgrades[type].bonus, greatest_bonus);
}

double strength(const GameObject& asker, BoosterType type) {
  return strength_before_upgrades[type] + upgrade_bonus(asker, type);
}

int effect_steps(const GameObject& asker, BoosterType type) {
  return std::max(to_int(strength(asker, type) * steps_per_second), shortest_effect);
}

}  // namespace tessaryn
