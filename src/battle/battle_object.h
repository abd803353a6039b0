// The base of everything in a battle room.
//
// The pause stops no loop: each object tests `paused()` in its own handlers, and holds its own motion and
// timers in `park` until `restore`.
#pragma once

#include "battle/depths.h"
#include "shell/game_object.h"

namespace tessaryn {

class o_level;
class o_levelbar;

// An alarm can be held by both at once, and waits for both.
inline constexpr Alarm::Reason held_by_pause = 1;
inline constexpr Alarm::Reason held_by_freeze = 2;

class BattleObject : public GameObject {
 public:
  using GameObject::GameObject;

  void set_parked(bool parked);

  o_level& level() const;
  o_levelbar& levelbar() const;
  int wave() const;
  bool paused() const;

  // The player's shots are faster in the wide rooms.
  double launch_speed(double speed_in_43) const { return f(speed_in_43) * (layout().wide() ? 1.22 : 1); }

  // Asks the shaker for a shake, in place of the one that runs.
  void shake(double amplitude, int steps) const;
  // Moves the view for one step: by whole numbers up to the amplitude, or by all of it to either side.
  void jolt_view(double amplitude) const;
  void sc_shake(double amplitude) const;
  void settle_view() const { world().view(0).offset = {}; }

 protected:
  // Declared like an alarm; it stands still while the game is paused.
  class PausedAlarm : public Alarm {
   public:
    PausedAlarm(BattleObject* owner, std::function<void()> handler) : Alarm(owner, std::move(handler)) {
      owner->paused_alarms.push_back(this);
    }
  };

  virtual void park() {}
  virtual void restore() {}

 private:
  double shake_factor() const;

  std::vector<Alarm*> paused_alarms;
  bool is_parked = false;
};

}  // namespace tessaryn
