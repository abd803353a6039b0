// The battle controller. It holds the state of the running battle, keeps its clock, sends the waves
// (waves.cpp) and notices when the last base has fallen. It draws nothing, and nothing of it is saved.
#pragma once

#include "battle/battle_object.h"
#include "shell/alien_kind.h"

namespace tessaryn {

class o_enemy;

// Where a base and its weapon stand. The turn to fire goes round in this order.
enum class Place { left, middle, right };

class o_level : public BattleObject {
 public:
  Place turn = Place::middle;

  // Counted steps: those taken unpaused, with the top bar at rest.
  int step_count = -1;
  int seconds = 0;
  int minutes = 0;
  double smoke_index = 0;  // the frame of every smoke plume

  // The present wave.
  bool cooldown = true;  // the break before it
  int kill_count = 0;
  int enemy_count = 0;          // aliens sent that count toward the quota
  Handle<o_enemy> latest_kill;  // the alien whose death completes the quota

  // The whole battle.
  int multiply = 1;
  int combo = 0;
  int coins = 0;
  int plasma = 0;
  int alien_kill_count = 0;

  // The timed boosters' states.
  bool slow_time = false;
  bool freeze = false;
  bool chaos = false;

  Alarm break_end{this, [this] { cooldown = false; }};
  PausedAlarm slow_end{this, [this] { end_slow_time(); }};
  PausedAlarm freeze_end{this, [this] { end_freeze(); }};
  PausedAlarm chaos_end{this, [this] { end_chaos(); }};
  PausedAlarm multiply_end{this, [this] { multiply = 1; }};
  Alarm combo_end{this, [this] { combo = 0; }};

  bool clock_started() const { return step_count != -1; }
  int quota() const { return 5 * wave(); }
  bool quota_met() const { return kill_count >= quota(); }
  int bases_alive() const;

  // What Time Distortion divides speeds by.
  double time_divide() const { return slow_time ? 2 : 1; }
  double slowed(double full_speed) const { return full_speed / time_divide(); }

  // In boosters/time_boosters.cpp.
  void sc_booster_time();
  void sc_freeze();
  void sc_chaos();

  void sc_add_turn();
  o_enemy& sc_create_alien(AlienKind kind);

 protected:
  void on_step() override;

 private:
  void on_create() override;

  void sc_gameover_check();
  void count_step();
  void sc_level_stars(int place);

  void change_alien_pace(double times);
  void end_slow_time();
  void end_freeze();
  void end_chaos();
  void restore_pace();

  void sc_clear_bh_aliens() const;
  void send_aliens();
  void sc_spawn_tutorial();
  void send_bonus_alien();
  void sc_level_check();
  void begin_next_wave();
  void change_music();
  void sc_level_reload();

  bool bonus_spawn = false;  // the wave's bonus alien has come
  int restore_steps = 0;     // the count when the freeze began
  const Sound* next_track = nullptr;

  PausedAlarm track_change{this, [this] { audio().start_track(*next_track, 500); }};
};

}  // namespace tessaryn
