/*
 * Shows how far timed boosters have run, as a column of dials at the left edge. sc_cooldown looks
 * up the rule for the type and offers the new use to the badges in turn; the first that accepts
 * starts over, and if none does a new one is made. A badge keeps its own count of steps and
 * destroys itself at the end, without asking the effect.
 */
#include "boosters/cooldown.h"

#include "assets/sprites/booster_icons.h"
#include "assets/sprites/boosters.h"
#include "boosters/armageddon.h"
#include "boosters/booster_effects.h"

namespace tessaryn {
namespace {

constexpr int rows = 8;
constexpr double top_row_y = 140;
constexpr double row_height = 120;
constexpr double start_x = -56;
constexpr double rest_x = 72;
constexpr double slide_speed = 16;
constexpr double rise_speed = 20;

constexpr double dial_radius = 56;
constexpr double hand_length = 54;
constexpr int arc_pieces = 20;
constexpr Colour hand_colour{106, 240, 240};

struct BadgeRule {
  int steps;
  Repeated repeated;
};

std::optional<BadgeRule> sc_set_cooldown(const GameObject& asker, BoosterType type) {
  using enum BoosterType;
  switch (type) {
    case booster_slow:
    case booster_freeze:
    case booster_chaos: return BadgeRule{effect_steps(asker, type), Repeated::restarts_badge};
    // These belong to one base or robot, so two holders have two badges and a repeat restarts only
    // its own holder's.
    case booster_shield:
    case booster_turret: return BadgeRule{effect_steps(asker, type), Repeated::restarts_badge_of_holder};
    case booster_black_hole: return BadgeRule{effect_steps(asker, type), Repeated::adds_badge};
    case booster_armageddon:
      if (has_nuke(asker)) return std::nullopt;
      return BadgeRule{chain_steps(asker), Repeated::adds_badge};
    default: return std::nullopt;
  }
}

}  // namespace

void sc_cooldown(const BattleObject& holder, BoosterType type) {
  const std::optional<BadgeRule> rule = sc_set_cooldown(holder, type);
  // The eighth row lies at 980, which is 140 plus 7 times 120, and no badge is added beyond it.
  if (!rule || holder.count<o_cooldown>() >= rows) return;
  for (o_cooldown& badge : holder.all<o_cooldown>()) {
    if (badge.sc_cooldown_replace(type, rule->repeated, holder)) return;
  }
  holder.create<o_cooldown>({}, type, rule->steps, holder);
}

// At least one step, because sc_draw_cooldown divides by cooldown.
o_cooldown::o_cooldown(BoosterType type, int steps, const BattleObject& holder)
    : BattleObject(&s_cooldown), icon(type), base(holder), cooldown(std::max(steps, 1)) {}

bool o_cooldown::sc_cooldown_replace(BoosterType type, Repeated rule, const BattleObject& holder) {
  if (type != icon || rule == Repeated::adds_badge) return false;
  if (rule == Repeated::restarts_badge_of_holder && !base.is(holder)) return false;
  // Only the count goes back; the length and the row stay as they were.
  elapsed = 0;
  return true;
}

// The row is the number of badges ahead of this one, so when one of those goes the rest move up:
// from 380 to 260, at 20 a step, in 6 steps.
double o_cooldown::target_y() const {
  int row = 0;
  for (const o_cooldown& badge : all<o_cooldown>()) {
    if (&badge == this) break;
    ++row;
  }
  return f(top_row_y + row_height * row);
}

void o_cooldown::on_create() {
  depth = depths::hud;
  scale = f(1);
  position = {f(start_x), target_y()};
}

void o_cooldown::on_step() {
  // Slides in completely before it moves up or down, which takes 8 steps from -56 to 72.
  if (below(position.x, f(rest_x))) position.x += f(slide_speed);
  else position.y = approach(position.y, target_y(), f(rise_speed));
  // Paused steps are not counted. The old count is compared, so a badge of 300 steps goes in the
  // 301st, after its dial has filled.
  if (!paused() && elapsed++ == cooldown) destroy();
}

void o_cooldown::draw(Painter& painter) const {
  draw_self(painter);
  painter.sprite(s_boosters_ipad, position, {.frame = icon_frame(icon), .scale = f(0.4)});
  sc_draw_cooldown(painter);
}

// The part of the dial that has run is shaded, clockwise from the top.
void o_cooldown::sc_draw_cooldown(Painter& painter) const {
  // Negative angles turn clockwise: at 75 of 300 steps this is -90, which puts the hand at three
  // o'clock.
  const double draw_slice = -360.0 * elapsed / cooldown;
  const auto on_dial = [&](double turned, double radius) {
    return position + heading(90 + turned, f(radius));
  };

  std::array<Vec2, arc_pieces + 1> rim;
  for (int i = 0; i <= arc_pieces; ++i) rim[i] = on_dial(draw_slice * i / arc_pieces, dial_radius);
  painter.fan(position, rim, colours::black, 0.5);

  const Stroke stroke{.width = f(4), .colour = hand_colour, .alpha = 0.8};
  painter.line(position, on_dial(0, dial_radius), stroke);
  painter.sprite(s_cooldown_dot, on_dial(0, hand_length), {.scale = scale});
  painter.line(position, on_dial(draw_slice, hand_length), stroke);
  painter.sprite(s_cooldown_dot, on_dial(draw_slice, hand_length), {.scale = scale});
}

}  // namespace tessaryn
