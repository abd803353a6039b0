/*
 * Gives the flying cog and plasma their look, their goal and their effect on arrival. Each step
 * turns a unit and flies it on; the goal is measured from the middle of the panel view's top edge,
 * with separate offsets for wide and narrow layouts.
 */
#include "battle/panels/bonus_units.h"

#include "assets/sprites/boosters.h"
#include "assets/sprites/currency.h"
#include "battle/levelbar.h"
#include "battle/panels/battle_panel.h"

namespace tessaryn {
namespace {

constexpr double spin_rate = 5;
constexpr Colour plasma_green{138, 245, 82};

}  // namespace

// The Traits passed in may be a temporary, but the copy keeps its reference to the sprite, which
// must outlive the unit.
BonusUnit::BonusUnit(const Traits& unit_traits) : FlyingBonus(&unit_traits.picture), traits(unit_traits) {
  depth = depths::bonus_unit;
}

Vec2 BonusUnit::counter() const {
  const Rect& view = world().view(panel_view_number).area;
  return Vec2{view.centre().x, view.top} + f(layout().wide() ? traits.wide_counter : traits.narrow_counter);
}

void BonusUnit::on_create() {
  FlyingBonus::on_create();
  scale = f(traits.scale);
}

void BonusUnit::on_step() {
  angle -= spin_rate;
  fly();
}

o_gameover_coin::o_gameover_coin() : BonusUnit({s_coin, 0.7, {-376, 35}, {-320, 35}}) {}

// By now the medallion has already added this cog to the saved balance.
void o_gameover_coin::arrive() {
  audio().restart(sd_coin_collected);
  levelbar().collect_cog();
}

o_gameover_plasma::o_gameover_plasma() : BonusUnit({s_plasma_slot, 0.45, {-232, 34}, {-198, 32}}) {}

void o_gameover_plasma::arrive() {
  audio().restart(sd_tesla_hit);
  levelbar().collect_plasma();
  effects().above(Effect::firework, counter() + f(0, -5), EffectSize::small, plasma_green);
}

}  // namespace tessaryn
