// How a new booster gets its type and its slot. One that finds no room becomes a bonus pack.

#include <algorithm>

#include "assets/sprites/booster_icons.h"
#include "battle/level.h"
#include "battle/panels/first_sight.h"
#include "boosters/bonus_pack.h"
#include "boosters/booster.h"
#include "boosters/booster_place.h"
#include "boosters/drop_bans.h"

namespace tessaryn {
namespace {

// By the slot beneath the booster: first its own side of the bar, then the other from the middle outward.
constexpr std::array<std::array<int, slot_count>, slot_count> search_orders{{
    {0, 1, 2, 3, 4, 5},
    {1, 0, 2, 3, 4, 5},
    {2, 1, 0, 3, 4, 5},
    {3, 4, 5, 2, 1, 0},
    {4, 5, 3, 2, 1, 0},
    {5, 4, 3, 2, 1, 0},
}};

}  // namespace

o_booster::o_booster(std::optional<BoosterType> carried)
    : o_powerup_parent(&s_booster), given_type(carried) {}

o_booster::o_booster(BoosterType type, o_booster_place& slot) : o_booster(type) {
  near_booster = slot;
  flying = land_fuel = false;
  stacked = true;
}

void o_booster::sc_set_booster() {
  depth = depths::booster;
  availability.set(unavailable_steps);
  sc_booster_set_type();
  sc_booster_scale();
  if (near_booster) return;

  // A Merchant's goods never turn into something else.
  if (sc_booster_find_stack() || sc_find_free() || (!given_type && join_any_stack())) return announce();
  create<o_bonus_pack>(position);
  destroy();
}

void o_booster::sc_booster_set_type() {
  booster_type = given_type ? *given_type : type_by_lot();
  sc_increase_ban();
}

// Ammunition comes first of all, since its card tells how boosters are used. A banned draw becomes the last
// type that is not banned.
BoosterType o_booster::type_by_lot() const {
  if (!progress().tutorial.boosters[BoosterType::booster_ammo].is_set()) return BoosterType::booster_ammo;
  const auto allowed = [&](BoosterType type) { return !sc_ban_check(world(), type); };
  const BoosterType drawn = random().pick(booster_types);
  return allowed(drawn) ? drawn
                        : *std::ranges::find_if(booster_types.rbegin(), booster_types.rend(), allowed);
}

// The higher it starts, the further away it looks.
void o_booster::sc_booster_scale() {
  const double y = position.y;
  scale = f(y < f(300) ? 0.3 : y < f(500) ? 0.4 : y < f(700) ? 0.5 : booster_scale);
}

bool o_booster::sc_booster_find_stack() {
  const o_booster* fellow = first<o_booster>([&](const o_booster& other) {
    return other.booster_type == booster_type && other.near_booster && !other.near_booster->full();
  });
  if (fellow) near_booster = fellow->near_booster;
  return fellow != nullptr;
}

bool o_booster::sc_find_free() {
  if (position.x == room_centre().x) position.x += 1;
  for (int num : search_orders.at(nearest<o_booster_place>(position)->num)) {
    near_booster = first<o_booster_place>([&](auto& slot) { return slot.num == num && slot.is_free(); });
    if (near_booster) return true;
  }
  return false;
}

// Every slot is taken: it becomes one more of a type that still has room.
bool o_booster::join_any_stack() {
  std::vector<BoosterType> booster_choices;
  for (const o_booster_place& slot : all<o_booster_place>()) {
    if (!slot.full()) booster_choices.push_back(*slot.booster_type());
  }
  if (booster_choices.empty()) return false;
  booster_type = random().pick(booster_choices);
  return sc_booster_find_stack();
}

void o_booster::announce() {
  if (!level().clock_started()) return;
  sc_sound(sd_appear);
  introduce(game(), booster_type);
}

}  // namespace tessaryn
