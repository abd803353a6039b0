// The carousel of owned boosters: a ring of the types in stock and, unless all are owned, one entry that
// leads to the shop. Three slots show a part of the ring, two arrows turn it, and a press on a slot loads
// one unit into a start box.
#pragma once

#include <optional>

#include "shell/game_object.h"
#include "ui/pulse.h"

namespace tessaryn {

enum class Side { left = -1, centre = 0, right = 1 };

// Keeps the ring's place.
class o_prelevel_select : public GameObject {
 public:
  // Nothing for the shop's entry.
  std::optional<BoosterType> entry(Side side) const;
  bool can_turn() const;
  void turn(Side toward);
  void rewind() { i = first_centre; }
  // After a type has entered or left the stock.
  void restock();

  Pulse shop_entry_alpha{1, 0, 0.02};

 private:
  static constexpr int first_centre = 1;
  static constexpr int shop_entry = -1;

  void on_create() override { game().story = false; }
  void on_step() override { shop_entry_alpha.step(); }

  void sc_sort_inventory();
  int inventory_slots() const { return static_cast<int>(game().inventory.size()); }
  int neighbour(Side side) const;

  int i = first_centre;  // the inventory position in the middle slot, or `shop_entry`
};

class o_active_ipad : public GameObject {
 public:
  // Nothing for the shop's entry.
  std::optional<BoosterType> shown() const;

 private:
  void on_create() override;
  void on_press() override;
  void on_step() override;
  void draw(Painter& painter) const override;

  // Which of the three this slot is follows from where it stands.
  Side sc_active_draw() const { return side_of(650, 950); }
  Side sc_active_draw_iphone() const { return side_of(950, 1250); }
  Side side_of(double centre_from, double centre_to) const;
  void end_hint() const;
  void load(BoosterType type) const;

  double hint_frame = 0;
  Alarm settling{this, [] {}};
};

class o_prelevel_arrow_ipad : public GameObject {
 public:
  explicit o_prelevel_arrow_ipad(Side pointing) : side(pointing) {}

 private:
  void on_create() override;
  void on_step() override;

  const Side side;
  bool bright = false;
  bool pressed = false;
  Alarm settling{this, [] {}};
};

}  // namespace tessaryn
