// One of the six slots of the booster bar. It keeps no books: what it holds is the boosters that name it as
// theirs, and it shows them as one icon with a count.
#pragma once

#include "battle/battle_object.h"
#include "ui/pulse.h"

namespace tessaryn {

class o_booster;
class o_container_counter;

inline constexpr int slot_count = 6;

class o_booster_place : public BattleObject {
 public:
  int num = 0;  // from the left; also its start box

  std::optional<BoosterType> booster_type() const;
  // With the units that are flying in or being dragged.
  int stack() const;
  int sc_set_max_stack() const;
  bool is_free() const { return !booster_type(); }
  bool full() const { return stack() == sc_set_max_stack(); }
  // A unit rests on it.
  bool shown() const;
  // A unit is on its way that has not been here yet.
  bool expecting() const;

  double alpha_select() const { return select_pulse.value(); }
  void flash() { alpha = 1; }

 protected:
  void sc_booster_place_number();
  void draw_full_tag(Painter& painter) const;

  Vec2 counter_offset{54, 50};
  double tag_speed = 2;

 private:
  void on_create() override;
  void on_step() override;
  void draw(Painter& painter) const override;

  void sc_create_starting_booster();
  template <class Test>
  const o_booster* unit(Test test) const;
  bool selected() const;

  double alpha = 0;  // of the flash
  Pulse select_pulse = Pulse(0.2, 1, 0.1).starting_at(0);
  double rise_level = 10;  // of the "Full" tag
  bool draw_indicator = false;
  Handle<o_container_counter> child_counter;
};

// The badge with a slot's number of units.
class o_container_counter : public BattleObject {
 public:
  explicit o_container_counter(o_booster_place& slot);

 private:
  void on_create() override;
  void on_step() override;
  void draw(Painter& painter) const override;

  Handle<o_booster_place> target;
};

}  // namespace tessaryn
