// One of the three bases that the player defends. Damage and repair never change its life at once: they are
// queued, and drain into it a point every second step, paused or not. It counts as destroyed as soon as the
// queued damage covers its life, and as alive again when repair lifts the life above that.
#pragma once

#include "battle/battle_object.h"

namespace tessaryn {

class o_robot_walk;
class o_weapons;

inline constexpr int full_life = 100;

class o_base : public BattleObject {
 public:
  o_base();

  int life = full_life;
  int life_left = 0;           // queued damage
  int life_plus = 0;           // queued repair
  bool dead = false;           // follows `doomed` in unpaused steps
  bool freeze = false;         // iced: its weapon neither aims nor fires
  Handle<o_robot_walk> robot;  // on his way here, or at work; missiles fly at him instead

  bool doomed() const { return life <= life_left; }
  bool shows_wreck() const { return frame == 1; }
  o_weapons& weapon() const;

  void sc_base_hit(int damage);
  // The same without the smoke.
  void queue_damage(int damage);
  void stop_blinking();
  // Queues repair, but no more than makes it whole.
  void sc_repair_effect(int points);

 protected:
  virtual void fit_out() { sc_base_init_ipad(); }
  void on_step() override;

  bool minus = false;  // the damage drain runs
  int minus_count = 0;

 private:
  void on_create() override;
  void draw(Painter& painter) const override;

  void sc_base_init_ipad();
  void drain();
  void cross_fade();
  void sc_base_effect();
  void check_life();
  void draw_smoke(Painter& painter, Vec2 offset, double alpha) const;

  int plus_count = 0;
  bool hit = false;  // blinking red
  int step_count = -1;
  double alpha_dead = 1;   // the whole base, fading behind the wreck
  double alpha_alive = 1;  // the wreck, fading behind the rebuilt base
  PausedAlarm blink_end{this, [this] { stop_blinking(); }};
};

}  // namespace tessaryn
