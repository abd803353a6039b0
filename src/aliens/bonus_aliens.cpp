#include "aliens/bonus_aliens.h"

#include "assets/sprites/booster_icons.h"
#include "assets/sprites/boosters.h"
#include "boosters/bonus_pack.h"
#include "boosters/cogs.h"
#include "boosters/drop_bans.h"
#include "boosters/plasma_slot.h"

namespace tessaryn {
namespace {

using enum BoosterType;

constexpr int stay_steps = 900;
// Long enough to clear the top of the room from the bottom of the sky.
const Path p_bonus_flee({{0, 0}, {90, -140}, {-70, -420}, {80, -760}, {-40, -1100}, {0, -1420}});

// Once a pause or a time effect has broken into its flight.
constexpr double keeper_resumed_speed = 4;
constexpr int discharge_steps = 5;
constexpr Vec2 keeper_chute{10, 82};

constexpr int spin_interval = 60;
constexpr int plasma_percent = 7;

}  // namespace

void BonusAlien::on_create() {
  stay_end.set(stay_steps);
  o_enemy::on_create();
}

void BonusAlien::take_flight() {
  if (dead || sucked) return;
  flee = true;
  flight_speed = full_speed();
  follow(p_bonus_flee, {.scale = f(1), .end = PathEnd::carry_on});
}

void BonusAlien::on_step() {
  o_enemy::on_step();
  if (flee && !dead && !sucked) path_speed = level().freeze ? 0 : level().slowed(flight_speed);
}

void o_alien_bonus::sc_bonus_check() {
  create<o_bonus_coin>(position + f(keeper_chute));
  change_into(o_alien_bonus_transition);
}

// Lightning takes only one point, and can come again after a moment.
void o_alien_bonus::take_lightning(bool meant) {
  if (meant) {
    take_shot();
    sc_sound(sd_tesla_hit);
    sc_bonus_check();
  }
  zap = true;
  discharge.set(discharge_steps);
}

// One that is reeling from a hit misses its moment, and stays.
void o_alien_bonus::take_flight() {
  if (!in_form()) BonusAlien::take_flight();
}

void o_alien_bonus::leave_prize() {
  create<o_bonus_pack>(position);
  Saved& kills = progress().merchant_count;
  if (kills >= merchant_count_cap) return;
  kills += 1;
  if (kills == merchant_count_cap) world().ports.game_services.unlock_achievement("ac_merchant");
}

void o_alien_bonus::on_step() {
  level().freeze ? stay_end.hold(held_by_freeze) : stay_end.release(held_by_freeze);
  if (level().freeze || level().slow_time) flight_speed = f(keeper_resumed_speed);
  BonusAlien::on_step();
}

void o_alien_bonus::on_path_end() {
  o_enemy::on_path_end();
  destroy();
}

void o_alien_bonus::restore() {
  BonusAlien::restore();
  flight_speed = f(keeper_resumed_speed);
}

void o_alien_slot::leave_prize() {
  if (plasma_drop) create<o_plasma_slot>(position);
  else sc_booster_drop();
}

void o_alien_slot::on_step() {
  BonusAlien::on_step();
  if (!paused() && !level().freeze && every(to_int(spin_interval * level().time_divide()))) spin();
}

void o_alien_slot::spin() {
  plasma_drop = random().integer(0, 99) < plasma_percent;
  if (!plasma_drop) sc_slot_booster();
}

// Never ammunition or a Plasma Cannon. A Repair Robot stands on the first draw in spite of its ban, which
// makes the Merchant the only source of one in a battle.
void o_alien_slot::sc_slot_booster() {
  const auto draw_one = [&] {
    return booster_types[random().integer(0, static_cast<int>(booster_black_hole))];
  };
  booster = draw_one();
  if (booster == booster_robot) return;
  while (booster == booster_ammo || sc_ban_check(world(), booster)) booster = draw_one();
}

void o_alien_slot::on_path_end() {
  if (dead || position.y < 0) destroy();
}

void o_alien_slot::draw(Painter& painter) const {
  draw_ship(painter);
  if (dead || sucked) return;
  if (plasma_drop) painter.sprite(s_plasma_slot, position, {.scale = f(0.8)});
  else painter.sprite(s_boosters_ipad, position, {.frame = icon_frame(booster), .scale = f(0.5)});
}

}  // namespace tessaryn
