// What the player's pointer does with the boosters. A tap uses a booster, or selects one that needs a base,
// for the next press to place; such a booster can also be dragged there. The hand holds one at a time.
#pragma once

#include "boosters/booster.h"

namespace tessaryn {

class o_base;

class BoosterHand : public BattleObject {
 public:
  Handle<o_booster> dragged;
  Handle<o_booster> active_booster;  // the selected one

  std::optional<BoosterType> booster_activate() const;
  // The marker that invites the booster in hand to this base, if it does.
  void draw_marker(Painter& painter, const o_base& base) const;

  // Uses the booster, or selects it if it needs a base.
  void tap(o_booster& booster);
  void sc_booster_deactivate() { active_booster = nullptr; }
  // Lets go of whatever is pressed or dragged, which then flies back to its slot.
  void sc_clear_drop() { pressed = dragged = nullptr; }
  void lose(const o_booster& booster);

 protected:
  void on_press_anywhere() override;
  void on_release_anywhere() override;

 private:
  void on_step() override;
  void park() override { sc_clear_drop(); }

  void track_press();
  void follow_pointer() const;
  bool can_drop(const o_booster& booster) const;
  void sc_cancel_drag();
  void sc_booster_set_click(o_booster& booster) { active_booster = booster; }
  void sc_booster_destroy(Vec2 point);

  // The booster nearest to a point, among those within `margin` of it that the finger may take.
  o_booster* booster_at(Vec2 point, double margin, bool pressing = false) const;
  // After the back key the battle runs while the panel still sinks across the bar.
  bool panel_in_sight() const;
  bool occupied_mouse() const { return dragged || release.running(); }

  Handle<o_booster> pressed;
  double image_activate = 0;         // the markers' frame
  Alarm release{this, [] {}};        // the release that ends a drag is no tap
  Alarm booster_click{this, [] {}};  // a tap soon after another is ignored
};

}  // namespace tessaryn
