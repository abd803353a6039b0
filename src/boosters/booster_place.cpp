/*
 * Runs a slot of the booster bar as a view over the boosters whose near_booster is this slot. Its
 * type, count and fullness are worked out afresh at each call, so a unit that comes or goes needs
 * no bookkeeping here. On creation the slot finds its number from its x and fills itself from the
 * start box of that number; from then on each step moves the pulse, the flash and the tag. The
 * badge is an object of its own that reads the count from the slot and goes when the slot is
 * empty.
 */
#include "boosters/booster_place.h"

#include <algorithm>

#include "assets/fonts.h"
#include "assets/sprites/booster_icons.h"
#include "assets/sprites/boosters.h"
#include "boosters/booster.h"
#include "boosters/booster_hand.h"
#include "boosters/drop_bans.h"

namespace tessaryn {
namespace {

// The x at which each slot's number gives way to the next.
constexpr std::array<double, slot_count - 1> borders{425, 625, 825, 1250, 1450};
constexpr std::array<double, slot_count - 1> wide_borders{620, 920, 1200, 1720, 2020};

constexpr double flash_fade_rate = 0.1;
constexpr double tag_up = -20;
constexpr double tag_down = 20;
constexpr Colour tag_text{198, 229, 244};
constexpr Colour ghost_green{0, 128, 0};

}  // namespace

template <class Test>
const o_booster* o_booster_place::unit(Test test) const {
  return first<o_booster>([&](const o_booster& one) { return one.near_booster.is(*this) && test(one); });
}

std::optional<BoosterType> o_booster_place::booster_type() const {
  const o_booster* any = unit([](auto&) { return true; });
  return any ? std::optional(any->booster_type) : std::nullopt;
}

int o_booster_place::stack() const {
  int units = 0;
  for (const o_booster& booster : all<o_booster>()) units += booster.near_booster.is(*this);
  return units;
}

// Once a limited type has arrived, those of its kind that are at work take up room as well.
int o_booster_place::sc_set_max_stack() const {
  // An empty slot borrows the cap of booster_repair and, with no arrived unit, deducts nothing.
  // With a cap of 3 and one unit at work, a slot where a unit has arrived is full at 2.
  const BoosterType type = booster_type().value_or(BoosterType::booster_repair);
  const bool arrived = unit([](const o_booster& one) { return one.stacked; });
  return booster_info[type].cap() - (arrived ? in_use(world(), type) : 0);
}

bool o_booster_place::shown() const {
  return unit([](const o_booster& one) { return one.at_slot(); });
}

bool o_booster_place::expecting() const {
  return unit([](const o_booster& one) { return !one.stacked; });
}

// Two empty optionals are equal, so with nothing selected this is true for an empty slot; callers
// first make sure that the slot holds something.
bool o_booster_place::selected() const { return first<BoosterHand>()->booster_activate() == booster_type(); }

void o_booster_place::on_create() {
  depth = depths::slot;
  scale = f(booster_scale);
  // Must come before the start boosters, which are looked up by num.
  sc_booster_place_number();
  sc_create_starting_booster();
}

void o_booster_place::sc_booster_place_number() {
  // The number is the count of borders at or left of x: in the narrower layout 700 has passed 425
  // and 625, which gives 2.
  num = std::ranges::count_if(layout().wide() ? wide_borders : borders,
                              [&](double border) { return position.x >= f(border); });
}

void o_booster_place::sc_create_starting_booster() {
  const StartBox& box = game().starting_data.at(num);
  for (int units = 0; box.type && units < box.units; ++units) create<o_booster>(position, *box.type, *this);
}

void o_booster_place::on_step() {
  const bool occupied = !is_free();
  if (occupied && (selected() || !shown())) select_pulse.step();
  alpha = approach(alpha, 0, flash_fade_rate);

  const bool raised = occupied && full();
  rise_level = approach(rise_level, raised ? tag_up : tag_down, tag_speed);
  // Keeps the tag drawn while it sinks: from -20 to 20 at 2 a step takes 20 steps, and then it
  // goes.
  draw_indicator = raised || (draw_indicator && rise_level < tag_down);

  if (occupied && !child_counter) {
    child_counter = create<o_container_counter>(position + f(counter_offset), *this);
  }
}

void o_booster_place::draw(Painter& painter) const {
  const std::optional<BoosterType> type = booster_type();
  if (!type) return;

  Look glow{.scale = scale, .alpha = alpha_select(), .blend = Blend::add};
  if (!shown()) {
    // The ghost of the unit that is away.
    painter.sprite(s_booster, position,
                   {.scale = scale, .tint = ghost_green, .alpha = glow.alpha, .blend = glow.blend});
    return draw_icon(painter, *this, *type, glow);
  }
  draw_full_tag(painter);
  draw_booster(painter, *this, *type, {.scale = scale});
  if (alpha > 0) glow.alpha = alpha;
  if (alpha > 0 || selected()) draw_booster(painter, *this, *type, glow);
}

void o_booster_place::draw_full_tag(Painter& painter) const {
  if (!draw_indicator) return;
  const Vec2 at = position + f(-2, -60 + rise_level);
  painter.sprite(s_full_indicator, at, {.scale = scale});
  painter.text(f_level_ipad, "Full", at, {.align = align::centre, .scale = f(0.4), .colour = tag_text});
}

o_container_counter::o_container_counter(o_booster_place& slot)
    : BattleObject(&s_slot_counter), target(slot) {}

void o_container_counter::on_create() {
  depth = depths::slot - 1;
  scale = f(booster_scale);
}

void o_container_counter::on_step() {
  if (target->is_free()) destroy();
}

void o_container_counter::draw(Painter& painter) const {
  if (!target->shown()) return;
  draw_self(painter);
  // The bool counts as one, so of 4 units with one still on its first flight the badge shows 3.
  painter.text(f_prelevel_coins_ipad, std::to_string(target->stack() - target->expecting()), position,
               {.align = align::centre, .scale = f(0.5)});
}

}  // namespace tessaryn
