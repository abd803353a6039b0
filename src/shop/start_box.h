// One of the six boxes on the belt. The carousel loads units into it, a press takes one back, and what
// it holds at Play waits in the battle's slot of the same number.
#pragma once

#include <optional>

#include "shell/game_object.h"

namespace tessaryn {

class o_prelevel_container_ipad : public GameObject {
 public:
  explicit o_prelevel_container_ipad(int number) : pos(number) {}

  StartBox& contents() const { return game().starting_data.at(pos); }
  bool full() const;
  // Takes one unit from the stack, or shows that there is no room for it.
  void load(BoosterType type);

 private:
  // An icon that shrinks into the box, or swells out of it, in ten steps.
  struct Flash {
    BoosterType type;
    bool loading;
    int steps = 0;
  };

  void on_create() override;
  void on_press() override;
  void on_step() override;
  void draw(Painter& painter) const override;

  void sc_manage_stacks(BoosterType type);
  void draw_full_badge(Painter& painter) const;
  void draw_flash(Painter& painter) const;
  void draw_hint(Painter& painter) const;

  const int pos;
  std::optional<Flash> flash;
  bool draw_indicator = false;  // the "Full" badge
  double rise_level = 16;       // how far that has sunk behind the box
  double hint_frame = 0;
  Alarm alert{this, [] {}};
};

}  // namespace tessaryn
