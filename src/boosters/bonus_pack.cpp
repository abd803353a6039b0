/*
 * Moves, opens and draws a supply pack, with the afterburners it lights on escaping a hole and the
 * puff it bursts in. An alarm turns its bobbing round until a step count makes it flee upward, and
 * leaving the room at the top removes it. A tap while it is at large turns it into cogs. The
 * afterburners hold only a handle to the pack and copy its place, angle and depth.
 */
#include "boosters/bonus_pack.h"

#include "assets/sprites/battle.h"
#include "assets/sprites/boosters.h"
#include "boosters/cogs.h"

namespace tessaryn {
namespace {

constexpr int cogs_in_pack = 15;
constexpr double start_scale = 0.5;
constexpr double growth = 0.05;
// Nine steps of 0.05 take the pack from 0.5 to 0.95.
constexpr int growing_steps = 9;
constexpr int sparkle_interval = 10;
constexpr int bob_steps = 30;
constexpr int stay_steps = 180;
constexpr double flee_speed = 8;
constexpr double gone_above = -34;

constexpr double idle_flame = 0.5;
constexpr double flee_flame = 0.8;
constexpr std::array<Vec2, 3> nozzles{{{-33, 58}, {33, 58}, {0, 52}}};
constexpr std::array<Vec2, 3> afterburners{{{-33, 62}, {33, 62}, {0, 57}}};

// The flame's picture is a missile's, and begins this far below its origin.
constexpr Vec2 flame_root{0, 40};

}  // namespace

o_bonus_pack::o_bonus_pack() : o_powerup_parent(&s_bonus_pack) {}

void o_bonus_pack::sc_set_bonus() {
  scale = f(start_scale);
  set_velocity(f(0, 1));
  bob_turn.set(bob_steps);
}

void o_bonus_pack::bob() {
  // Returning without setting the alarm again ends the bobbing for good.
  if (flee) return;
  sinking = !sinking;
  // A pulled pack keeps the heading the hole gave it, while the rhythm runs on underneath.
  if (!pulled) direction = sinking ? 270 : 90;
  bob_turn.set(bob_steps);
}

void o_bonus_pack::sc_bonus_behavior() {
  depth = prize_depth(*this);
  engine_image += 0.5;
  // A pull puts out the idle flame in about five steps; relighting it takes about ten.
  flame_size =
      pulled ? approach(flame_size, 0, 0.1) : approach(flame_size, flee ? flee_flame : idle_flame, 0.05);
  // The count below waits while the pack is not at large, so that time is not taken from its stay.
  if (!at_large()) return;

  if (++step_count <= growing_steps) scale += f(growth);
  else if (step_count % sparkle_interval == 0) glitter({30, 20});
  // Equality makes the flight start once, so a later heading is not overwritten.
  if (step_count == stay_steps) {
    flee = true;
    set_velocity(f(0, -flee_speed));
  }
  if (tapped(0)) open();
}

void o_bonus_pack::open() {
  const auto roll = [&](double low, double high) -> double { return random().whole(f(low), f(high)); };
  for (int cog = 0; cog < cogs_in_pack; ++cog) {
    create<o_bonus_coin>(position + Vec2{roll(-55, 55), roll(-40, 50)});
  }
  create<o_poof>(position);
  sc_sound(sd_coin_collected);
  destroy();
}

void o_bonus_pack::sc_bonus_fuel() {
  for (Vec2 nozzle : afterburners) create<o_bonus_fuel>(position, *this, nozzle);
}

void o_bonus_pack::on_outside_room() {
  if (position.y < f(gone_above)) destroy();
}

void o_bonus_pack::draw(Painter& painter) const {
  draw_self(painter);
  if (flame_size == 0 || sucked) return;
  for (Vec2 nozzle : nozzles) {
    // The flame's root is lifted onto the nozzle: at size 0.5 the picture moves up by 20.
    painter.sprite(s_rocket_effect, position + f(nozzle - flame_root * flame_size),
                   {.frame = engine_image, .scale = f(flame_size)});
  }
}

o_bonus_fuel::o_bonus_fuel(o_bonus_pack& pack, Vec2 nozzle)
    : BattleObject(&s_rocket_effect), pos(pack), offset(nozzle) {}

void o_bonus_fuel::on_create() {
  opacity = 0.5;
  scale = f(0.5);
  sc_move_fuel();
}

void o_bonus_fuel::on_step() {
  if (!pos || pos->pulled) return destroy();
  if (pos->flee) scale = f(1);
}

void o_bonus_fuel::sc_move_fuel() {
  if (!pos) return destroy();
  // scale.y already includes f, so flame_root is not scaled again.
  position = pos->position + f(offset) - flame_root * scale.y;
  angle = pos->angle;
  depth = pos->depth - 1;
}

o_poof::o_poof() : BattleObject(&s_poof) {}

void o_poof::on_create() {
  depth = depths::explosion;
  scale = f(2);
  animation_speed = 0.7;
}

void o_poof::on_step() { jolt_view(f(1.5)); }

void o_poof::on_animation_end() {
  settle_view();
  destroy();
}

}  // namespace tessaryn
