// One unit of a booster. It is dropped by an alien or brought from a start box, flies to its slot in the bar
// and rests there, unseen behind the slot's picture of it, until the player's hand takes it.
//
// booster_set_up.cpp has the choice of its type and its slot, booster.cpp its flight and its use.
#pragma once

#include "boosters/pick_up.h"

namespace tessaryn {

class BoosterHand;
class o_booster_place;

// Of a booster at rest, and of its slot.
inline constexpr double booster_scale = 0.6;

// A booster's pod with the type's icon in it.
void draw_booster(Painter& painter, const GameObject& at, BoosterType type, Look look);
// Only the icon, for a pod of that look.
void draw_icon(Painter& painter, const GameObject& at, BoosterType type, Look pod);

class o_booster : public o_powerup_parent {
 public:
  // A drop, which takes a type by lot unless a Merchant carried it.
  explicit o_booster(std::optional<BoosterType> carried = std::nullopt);
  // A unit from a start box, at rest in its slot from the first.
  o_booster(BoosterType type, o_booster_place& slot);

  BoosterType booster_type = BoosterType::booster_repair;
  Handle<o_booster_place> near_booster;  // its slot
  bool flying = true;                    // away from the slot
  bool stacked = false;                  // it has rested there
  bool available = false;                // old enough to be tapped or moved

  // It is used on a base, and not at once.
  bool sc_booster_drag_check() const { return booster_info[booster_type].use == BoosterUse::base; }
  bool counts_as(BoosterType type) const { return counted && booster_type == type; }
  bool dragged() const;
  bool at_slot() const;

  // Used from where it is: its slot flashes if more units lie there, else it goes in a burst.
  void sc_fade_booster();
  void vanish_in_burst();

  void on_pulled(Vec2 hole) override;
  void on_captured() override;

 private:
  void sc_powerup_init() override { sc_set_booster(); }
  void sc_powerup_behavior() override { sc_booster_behavior(); }
  void draw(Painter& painter) const override;

  void sc_set_booster();
  void sc_set_start_booster();  // in dormant/
  void sc_booster_set_type();
  BoosterType type_by_lot() const;
  void sc_booster_scale();
  bool sc_booster_find_stack();
  bool sc_find_free();
  bool join_any_stack();
  void announce();
  void sc_increase_ban() { counted = true; }
  void sc_decrease_ban() { counted = false; }
  void sc_booster_stack_decrease() { near_booster = nullptr; }

  void sc_booster_behavior();
  void sc_set_pull_drag();
  void fly_to_slot();
  void sc_set_speed();
  void sound_approach();
  void draw_flames(Painter& painter) const;
  Vec2 sc_get_point() const;
  BoosterHand& hand() const;

  static constexpr int unavailable_steps = 10;

  std::optional<BoosterType> given_type;
  bool counted = false;   // toward its type's drop ban
  bool land_fuel = true;  // the approach is yet to be heard
  double effect_subimage = 0;
  Alarm availability{this, [this] { available = true; }};
};

}  // namespace tessaryn
