/*
 * Slides the bar into the room, then keeps its counters and draws them. The speed doubles as the
 * state: while it is not zero the bar is moving, the counters stay hidden and the battle's clock
 * waits. Once at rest, the bar counts its steps to fade the counters in. Score and coins run
 * toward their targets a little each unpaused step, while the progress and the multiplier are read
 * from o_level at each drawing.
 */
#include "battle/levelbar.h"

#include "assets/fonts.h"
#include "assets/sprites/battle.h"
#include "assets/sprites/currency.h"
#include "battle/level.h"
#include "ui/fitted_text.h"

namespace tessaryn {
namespace {

constexpr double slide_speed = 2;
constexpr double content_scale = 0.6;
constexpr double bumped_cog_scale = 0.8;
constexpr double cog_shrink_rate = 0.02;
constexpr Vec2 full_progress{626, 14};
constexpr Colour balance_colour{227, 228, 196};
constexpr Colour label_colour{137, 254, 245};

constexpr double furthest_badge_x = 226;  // any further and it would cover the wave number
// How far the badge's yellow copy trembles at the multipliers 2, 4, 6 and 8.
constexpr std::array<Vec2, 4> badge_jitter{{{0, 0}, {6, 5}, {8, 6}, {10, 7}}};

}  // namespace

o_levelbar::o_levelbar() : BattleObject(&s_levelbar) {}

Vec2 o_levelbar::cog_counter() const { return position + f(-521, 0); }

void o_levelbar::collect_cog() {
  // The bar's own member level, the wave number, hides the function of that name, hence the
  // qualified call.
  ++BattleObject::level().coins;
  ++coin_count;
  cog_scale = f(bumped_cog_scale);
}

void o_levelbar::collect_plasma() {
  ++BattleObject::level().plasma;
  ++plasma_count;
}

void o_levelbar::on_create() {
  depth = depths::hud;
  scale = f(1);
  // Starts with its lower edge on the top of the room, just out of sight.
  position = {room_centre().x, -size().y / 2};
  set_velocity({0, f(slide_speed)});
  cog_scale = f(content_scale);
  coin_count = progress().coins;
  plasma_count = progress().plasma;
}

void o_levelbar::on_step() {
  // Runs on every step after landing too, even in a pause, so the fade and the plasma's glow go
  // on. Setting the position takes back any overshoot of the last slide.
  if (at_least(position.y, size().y / 2)) {
    speed = 0;
    position.y = size().y / 2;
    plasma_glow.step();
    ++steps_at_rest;
  }
  // Once the run has ended, a bumped cog still shrinks back although the battle is paused.
  if (!paused() || game().run_ended) cog_scale = approach(cog_scale, f(content_scale), f(cog_shrink_rate));
  if (paused()) return;

  if (score_count < score) sc_score_increase();
  if (coin_count < progress().coins) ++coin_count;
}

void o_levelbar::sc_score_increase() {
  const double gap = score - score_count;
  // A wide gap closes faster: 20 or less by 1 a step, 21 by 3, 120 by 9, and anything over 450 by
  // the limit of 30.
  score_count += gap <= 20 ? 1 : std::min(3 * std::ceil(gap / 50), 30.0);
}

void o_levelbar::draw(Painter& painter) const {
  draw_self(painter);
  draw_progress(painter);
  if (!moving()) draw_counters(painter);
  draw_multiplier(painter);
}

void o_levelbar::draw_progress(Painter& painter) const {
  painter.sprite(s_progress_bar, position + f(-313, 35), {.scale = f(1)});
  const o_level& battle = BattleObject::level();
  if (battle.kill_count == 0) return;
  // The added 0.7 makes the first kill plain to see. With a quota of 5, one kill fills 0.34 of the
  // bar, about 213 of its 626, and four fill 0.94. The fifth would give 1.14 and is held at 1.
  const double share = std::min((battle.kill_count + 0.7) / battle.quota(), 1.0);
  painter.sprite_part(s_progress_bar, Rect::at({}, full_progress * Vec2{share, 1}), position + f(-300, 36),
                      {.frame = 1, .scale = f(1)});
}

void o_levelbar::draw_counters(Painter& painter) const {
  // The division is between integers, so the opacity rises by 0.1 every second step and reaches 1
  // after twenty steps at rest.
  const double fade_value = 0.1 * (steps_at_rest / 2);
  painter.sprite(s_coin_cost_ipad, cog_counter(), {.scale = cog_scale, .alpha = fade_value});
  const Vec2 gem = position + f(-315, 0);
  painter.sprite(s_plasma_cost_ipad, gem, {.scale = f(content_scale), .alpha = fade_value});
  painter.sprite(s_plasma_cost_ipad, gem, {.scale = f(0.65), .alpha = plasma_glow.value()});

  const auto write = [&](const Font& font, const std::string& text, double x, double room, Colour colour) {
    draw_fitted(painter, font, text, position + f(x, 0), f(room),
                {.align = align::left, .scale = f(content_scale), .colour = colour, .alpha = fade_value});
  };
  write(f_prelevel_coins_ipad, number_text(coin_count), -485, 126, balance_colour);
  write(f_prelevel_coins_ipad, number_text(plasma_count), -275, 68, balance_colour);
  write(f_level_ipad, "Score: " + number_text(score), -180, 440, label_colour);
  write(f_level_ipad, "Level: " + number_text(level), 290, 256, label_colour);
}

void o_levelbar::draw_multiplier(Painter& painter) const {
  // Integer division again: multiplier 1 gives -1 and no badge, 2 gives 0, and 8 gives 3. The rank
  // is both the badge's frame and the row in badge_jitter, where at() throws for a rank above 3,
  // so a higher multiplier needs a row of its own.
  const int rank = BattleObject::level().multiply / 2 - 1;
  if (rank < 0) return;
  const double after_score = text_width(f_level_ipad, number_text(score_count)) - 10;
  const Vec2 place = position + f(std::min(after_score, furthest_badge_x), 0);
  const double badge = rank;
  if (rank > 0) {
    // The trembling copy is drawn first, so the steady badge lies over it and yellow shows only
    // around its edges.
    const Vec2 reach = f(badge_jitter.at(rank));
    const auto roll = [&](double most) -> double { return painter.random().whole(-most, most); };
    painter.sprite(s_multiply_indicator, place + Vec2{roll(reach.x), roll(reach.y)},
                   {.frame = badge, .scale = f(1), .tint = colours::yellow, .alpha = 0.8});
  }
  painter.sprite(s_multiply_indicator, place, {.frame = badge, .scale = f(1)});
}

}  // namespace tessaryn
