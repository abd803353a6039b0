// The instances of one room in their order of creation, and the same again by kind.
//
// A kind is a C++ class, and its members are the instances of it and of the classes derived from it.
// The roster of a kind is made when someone first asks for it and kept up from then on, so a query
// costs in proportion to the kind's members and not to the room's.
#pragma once

#include <cstddef>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace tessaryn {

class Instance;

struct Member {
  const bool* present;  // false once the instance is destroyed, and while it is deactivated
  void* object;         // the instance, as the roster's kind
};

// The members of a kind, for a range-for. The loop may create and destroy instances: it passes over
// the destroyed and does not reach the new.
template <class T>
class Members {
 public:
  struct End {};

  class Iterator {
   public:
    explicit Iterator(const std::vector<Member>& roster) : roster_(&roster), end_(roster.size()) {
      skip_absent();
    }

    T& operator*() const { return *static_cast<T*>((*roster_)[index_].object); }
    Iterator& operator++() {
      ++index_;
      skip_absent();
      return *this;
    }
    bool operator==(End) const { return index_ == end_; }

   private:
    void skip_absent() {
      while (index_ < end_ && !*(*roster_)[index_].present) ++index_;
    }

    const std::vector<Member>* roster_;
    std::size_t index_ = 0;
    std::size_t end_;
  };

  explicit Members(const std::vector<Member>& roster) : roster_(roster) {}

  Iterator begin() const { return Iterator(roster_); }
  End end() const { return {}; }

 private:
  const std::vector<Member>& roster_;
};

class Population {
 public:
  using Instances = std::vector<std::unique_ptr<Instance>>;

  Population();
  Population(Population&&) noexcept;
  Population& operator=(Population&&) noexcept;
  ~Population();

  void add(std::unique_ptr<Instance> instance);
  // Frees the destroyed. Must not be called from within a loop over members.
  void sweep();
  // Hands over those that outlive the room; they come before all that `next` holds.
  void move_persistent_to(Population& next);

  // With the destroyed and the deactivated.
  const Instances& instances() const { return instances_; }

  template <class T>
  Members<T> all() const {
    static const std::size_t kind = next_kind_number();
    if (kind >= rosters_.size() || !rosters_[kind]) {
      open_roster(kind, [](Instance* instance) -> void* { return dynamic_cast<T*>(instance); });
    }
    return Members<T>(rosters_[kind]->members);
  }

 private:
  using Cast = void* (*)(Instance*);
  struct Roster {
    Cast as_kind;
    std::vector<Member> members;
  };

  static std::size_t next_kind_number();
  void open_roster(std::size_t kind, Cast as_kind) const;
  const std::vector<Roster*>& rosters_of(Instance& instance);
  void forget_rosters();

  Instances instances_;
  mutable std::vector<std::unique_ptr<Roster>> rosters_;
  mutable std::unordered_map<std::type_index, std::vector<Roster*>> rosters_by_class_;
};

}  // namespace tessaryn
