/*
 * Aims, fires and reloads the weapon on a base. A press holds off the swing back to upright for
 * five steps and, if the turn, the base and the pointer allow, fires and kicks the weapon back;
 * the alarm then sets it on its base again. An unpaused step aims or hands on the turn, and then
 * replenishes. All of this relies on base(), which picks the nearest base by position, so at least
 * one must exist.
 */
#include "battle/weapon.h"

#include "battle/ammo_text.h"
#include "battle/base.h"
#include "battle/rockets.h"
#include "battle/target.h"
#include "battle/turn_control.h"

namespace tessaryn {
namespace {

constexpr double middle_from_x = 400;
constexpr double right_from_x = 1500;
constexpr double recoil = 10;
constexpr int recoil_steps = 5;
constexpr double turn_rate = 3;
constexpr int reload_interval = 301;
constexpr int top_up_steps = 1800;
constexpr int top_up_limit = 3;

}  // namespace

o_base& o_weapons::base() const { return *nearest<o_base>(position); }

void o_weapons::supply(double units) {
  const int gained = std::max(to_int(units), 0);
  ammo = to_int(static_cast<double>(ammo) + gained);
  create<o_ammo_text>(base().position + f(0, -100), gained);
}

bool o_weapons::spend_shot(Vec2 target) {
  if (ammo <= 0 || base().life <= 0) return false;
  create<o_target>(target);
  angle = direction_to(target) - 90;
  --ammo;
  return true;
}

void o_weapons::on_create() {
  depth = depths::weapon;
  scale = f(1);
  pos = position.x < f(middle_from_x)  ? Place::left
        : position.x < f(right_from_x) ? Place::middle
                                       : Place::right;
}

void o_weapons::on_press_anywhere() {
  can_rotate = false;
  recoil_end.set(recoil_steps);
  sc_weapon_fire();
}

void o_weapons::sc_weapon_fire() {
  if (has_turn() && !base().freeze && first<o_turn_control>()->pointer_calls_shot()) sc_get_weapon();
}

void o_weapons::sc_get_weapon() {
  fire(input().pointer().position);
  if (ammo > 0) position += heading(angle + 270, f(recoil));
}

void o_weapons::settle() {
  position = base().position;
  can_rotate = true;
}

void o_weapons::on_step() {
  tint = base().tint;
  if (paused()) return;
  ++step_count;
  aim_or_pass();
  replenish();
}

void o_weapons::aim_or_pass() {
  const o_base& home = base();
  const bool on_call = has_turn() && first<o_turn_control>()->pointer_in_sky();
  if (can_rotate && !busy() && (home.dead || !on_call || ammo == 0)) turn_toward({position.x, f(400)});
  if (!on_call) return;

  if (ammo > 0 && home.life > 0 && !home.freeze && !busy()) turn_toward(input().pointer().position);
  else level().sc_add_turn();
}

void o_weapons::turn_toward(Vec2 point) {
  // The sine eases the turn and picks its side: 90 degrees off turns 3, 30 degrees off turns 1.5,
  // and 370 counts as 10.
  angle += f(turn_rate) * sin_degrees(direction_to(point) - 90 - angle);
}

// An empty weapon gets a unit after five seconds, and for half a minute more is topped up to three.
void o_weapons::sc_reload() {
  if (base().life <= 0) return;
  // Starts the count at 1, so the first unit comes 300 steps later, at 301. The flags keep the
  // next step from starting it over, which would put the unit off for ever.
  if (ammo == 0 && !self_repair && !can_repair) {
    step_count = 1;
    can_repair = true;
  }
  if (step_count % reload_interval != 0) return;

  if (ammo == 0) {
    ammo = 1;
    self_repair = true;
    top_up_end.set(top_up_steps);
  } else if (!self_repair) {
    // The top-up is over and some ammunition is left, so the next time it runs empty a new count
    // may start.
    can_repair = false;
  } else if (ammo < top_up_limit) {
    ++ammo;
  }
}

void o_weapons::sc_weapon_replace() {
  if (ammo > 0) return;
  // The launcher works out its place from its position, so it must stand on the same base.
  create<o_rockets>(base().position).ammo = 0;
  sc_sound(sd_equip);
  destroy();
}

}  // namespace tessaryn
