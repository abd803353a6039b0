/*
 * Draws the two balances and plays three short effects that other shop code starts through the
 * public methods. Each effect is a bit of state, an angle, a scale or a flagged currency, that
 * on_step() or an alarm brings back to rest, so callers start it and need not end it.
 */
#include "shop/bank.h"

#include "assets/sprites/shop.h"
#include "shop/stock.h"
#include "shop/style.h"
#include "ui/fitted_text.h"

namespace tessaryn {
namespace {

using namespace shop_style;

constexpr int turn_speed = 12;
constexpr double pulse_start = 0.8;
constexpr double pulse_decay = 0.02;
constexpr int shortage_steps = 10;

constexpr Vec2 cog_offset{5, -2};
constexpr Vec2 plasma_offset{5, 58};
constexpr double figure_indent = 30;
constexpr double figure_width = 182;
constexpr Colour figure_colour{227, 228, 196};

}  // namespace

// The remainder keeps its sign, so the angle runs 0, -12, -24 down to -348 and then back to 0,
// where on_step() stops turning it. One call therefore gives one full turn of 30 steps.
void o_bank_ipad::turn_cog() { rotate = (rotate - turn_speed) % 360; }

void o_bank_ipad::pulse_plasma() { pulse_scale = pulse_start; }

void o_bank_ipad::flag_shortage(Currency currency) {
  // There is room for one currency, so a second shortage takes the red from the first.
  no_currency = currency;
  shortage_end.set(shortage_steps);
}

void o_bank_ipad::on_create() {
  sprite = &s_bank_ipad;
  scale = f(1);
  depth = bank_depth;
}

void o_bank_ipad::on_step() {
  glow.step();
  if (rotate != 0) turn_cog();
  pulse_scale = approach(pulse_scale, 0, pulse_decay);
}

void o_bank_ipad::draw(Painter& painter) const {
  const Vec2 cog = position + f(cog_offset);
  const Vec2 plasma = position + f(plasma_offset);
  draw_self(painter);
  painter.sprite(s_coin_cost_ipad, cog, {.scale = f(0.6), .angle = static_cast<double>(rotate)});
  painter.sprite(s_plasma_cost_ipad, plasma, {.scale = f(0.6)});
  painter.sprite(s_plasma_cost_ipad, plasma, {.scale = f(0.65), .alpha = glow.value()});
  // The swelling starts at 0.8, larger than the icon below it, and shrinks to nothing.
  if (pulse_scale > 0) painter.sprite(s_plasma_cost_ipad, plasma, {.scale = f(pulse_scale)});
  draw_balance(painter, Currency::cogs, cog);
  draw_balance(painter, Currency::plasma, plasma);
}

void o_bank_ipad::draw_balance(Painter& painter, Currency currency, Vec2 icon) const {
  const Colour colour = no_currency == currency ? colours::red : figure_colour;
  draw_fitted(painter, f_prelevel_coins_ipad, whole_text(balance(game(), currency)),
              icon + f(figure_indent, 0), f(figure_width),
              {.align = align::left, .scale = f(0.65), .colour = colour});
}

}  // namespace tessaryn
