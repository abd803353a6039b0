/*
 * Owns a room's instances and keeps the rosters in step as they come and go. Rosters hold plain
 * pointers into the instances, so members must leave them before an instance is freed. A second
 * index lists the open rosters for each concrete class, sparing add and sweep a cast for every
 * roster each time.
 */
#include "engine/population.h"

#include <algorithm>

#include "engine/instance.h"

namespace tessaryn {

// These are defined here, where Instance is a complete type, because destroying a unique_ptr to it
// needs that.
Population::Population() = default;
Population::Population(Population&&) noexcept = default;
Population& Population::operator=(Population&&) noexcept = default;
Population::~Population() = default;

void Population::add(std::unique_ptr<Instance> instance) {
  // Must come before the move below, which empties `instance`. The object itself stays put on the
  // heap, so the pointers taken here remain good.
  for (Roster* roster : rosters_of(*instance)) {
    roster->members.push_back({&instance->present_, roster->as_kind(instance.get())});
  }
  instances_.push_back(std::move(instance));
}

void Population::sweep() {
  std::vector<Roster*> touched;
  std::vector<const bool*> leaving;
  for (const auto& instance : instances_) {
    if (!instance->destroyed()) continue;
    leaving.push_back(&instance->present_);
    for (Roster* roster : rosters_of(*instance)) {
      if (std::ranges::find(touched, roster) == touched.end()) touched.push_back(roster);
    }
  }
  std::ranges::sort(leaving);
  for (Roster* roster : touched) {
    // An absent member may merely be deactivated, so its flag's address must also be among those
    // leaving. This reads through the pointers and has to precede the freeing below.
    std::erase_if(roster->members, [&](const Member& member) {
      return !*member.present && std::ranges::binary_search(leaving, member.present);
    });
  }
  std::erase_if(instances_, [](const auto& instance) { return instance->destroyed(); });
}

void Population::move_persistent_to(Population& next) {
  // Both groups keep their order: from A, B, C, D with B and D persistent, A and C stay, and a
  // `next` holding E ends up with B, D, E.
  const auto moving =
      std::ranges::stable_partition(instances_, [](const auto& instance) { return !instance->persistent; });
  next.instances_.insert(next.instances_.begin(), std::make_move_iterator(moving.begin()),
                         std::make_move_iterator(moving.end()));
  instances_.erase(moving.begin(), moving.end());
  forget_rosters();
  next.forget_rosters();
}

// The count is shared by all populations, so a kind has the same number in each, and a
// population's list can have empty slots.
std::size_t Population::next_kind_number() {
  static std::size_t kinds = 0;
  return kinds++;
}

void Population::open_roster(std::size_t kind, Cast as_kind) const {
  auto roster = std::make_unique<Roster>(Roster{as_kind, {}});
  for (const auto& instance : instances_) {
    if (void* object = as_kind(instance.get())) roster->members.push_back({&instance->present_, object});
  }
  if (kind >= rosters_.size()) rosters_.resize(kind + 1);
  rosters_[kind] = std::move(roster);
  // The lists by class were made without this roster; kept, they would let add pass it by.
  rosters_by_class_.clear();
}

const std::vector<Population::Roster*>& Population::rosters_of(Instance& instance) {
  // typeid gives the instance's actual class, so the casts run once per class until the index is
  // cleared.
  const auto [entry, is_new] = rosters_by_class_.try_emplace(typeid(instance));
  if (is_new) {
    for (const auto& roster : rosters_) {
      if (roster && roster->as_kind(&instance)) entry->second.push_back(roster.get());
    }
  }
  return entry->second;
}

// Both go together, as the second points into the first. Any Members still in use would be left
// referring to a freed roster.
void Population::forget_rosters() {
  rosters_.clear();
  rosters_by_class_.clear();
}

}  // namespace tessaryn
