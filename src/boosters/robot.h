// The Repair Robot. He walks in along the ground, works on a destroyed base for up to ten seconds, and walks
// off the other side. Missiles meant for that base fly at him meanwhile, and one is enough.
#pragma once

#include "battle/battle_object.h"

namespace tessaryn {

class o_base;

class o_robot_walk : public BattleObject {
 public:
  explicit o_robot_walk(o_base& wreck);

  bool repairing() const { return phase == Phase::repairing; }

 private:
  enum class Phase { coming, repairing, leaving };

  void on_create() override;
  void on_step() override;
  void on_overlaps() override;
  void park() override { held.motion = true; }
  void restore() override;
  void draw(Painter& painter) const override;

  void sc_set_repair();
  void work();
  void finish();
  void leave(double at_speed);
  void drop_shield() const;
  void blow_up();
  void go();
  void sc_robot_draw(Painter& painter) const;

  Handle<o_base> target_base;
  Phase phase = Phase::coming;
  int step_count = 0;  // spent at work
  double owed = 0;     // repair done that is not yet a whole point
  double image_activate = 0;
  PausedAlarm stay_end{this, [this] { finish(); }};
};

void sc_booster_robot(o_base& base);

}  // namespace tessaryn
