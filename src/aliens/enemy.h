// The family of Martian ships, and the life that they share: wandering across the sky, shooting, blinking
// when hit, and the spinning fall. A kind adds its own behaviour to that.
//
// enemy.cpp has the life cycle, enemy_shooting.cpp the missiles, enemy_scoring.cpp points and drops.
#pragma once

#include "aliens/alien_table.h"
#include "battle/hostile.h"
#include "battle/level.h"

namespace tessaryn {

class o_base;
class o_black_hole;

inline constexpr double alien_animation_speed = 0.5;

// While one exists, ships that leave the room are neither turned back nor lost.
class OpenSky : public GameObject {
 public:
  using GameObject::GameObject;
};

class o_enemy : public Hostile {
 public:
  const AlienKind kind;

  int life;
  bool dead = false;                // its death has been noticed, and it is falling
  bool dead_by_missile = false;     // a player's shot took its last life
  Handle<o_black_hole> black_hole;  // the one that captured it
  // Runs while a Medic's choice of this ship is fresh, and keeps other Medics off it.
  Alarm is_rez_target{this, [] {}};
  // Runs while the laser spares it.
  Alarm laser_hit{this, [] {}};

  const AlienStats& stats() const { return alien_table[kind]; }
  double full_speed() const { return f(stats().speed); }
  bool is_bonus_alien() const { return stats().role == Role::bonus; }
  bool on_screen() const { return position.x > 0 && position.x < room_size().x && position.y > 0; }
  bool shrunken() const { return below(scale.x, f(1)); }

  // Near enough to the room for a shot to hurt it, and not yet out of life.
  bool can_be_hit() const;
  // Lowers its life. The ship's own next step notices when that is gone.
  void sc_hit_enemy(int damage);
  // One point of damage by the player, who then gets the kill's drop.
  void take_shot();
  // A bolt has reached it, whether it was `meant` for this ship or for another.
  virtual void take_lightning(bool meant);
  // The nuke takes all of its life.
  void wipe_out();
  // A shot overlaps it, harmful or not.
  virtual void grazed() {}
  // After a hit: the Vault Keeper loses a cog.
  virtual void sc_bonus_check() {}
  // A Medic's beam has caught it in its fall.
  virtual void revive();
  void resume_flight() override { cruise(); }

  // Scores the ship and counts the kill. However its ends combine, that happens once.
  void sc_enemy_points();
  void score_and_destroy();

 protected:
  explicit o_enemy(AlienKind which);

  // In every unpaused step, unless a black hole pulls it.
  virtual void sc_alien_behavior() {}
  virtual bool wanders() const { return true; }
  // A second form fires plain missiles without a sound.
  virtual std::optional<Armament> armament() const { return in_form() ? silent_missiles : stats().armament; }
  // What it leaves behind when it is scored, if not captured.
  virtual void leave_prize() {}
  // Leaves a booster; or a capsule, while another booster is still in the air.
  void sc_booster_drop() const;

  bool every(int steps) const { return step_count % steps == 0; }
  // Far enough inside the room to begin an attack run.
  bool clear_of_edges() const { return inside_room(f(50)); }
  // The first base with life left, of those nearest to these places along the top of the room.
  o_base* probe_for_base(std::span<const double> places) const;
  // Takes up its own speed again, as far as the time effects let it.
  void cruise() { speed = timed_speed(); }
  // One step of the blinking of a hurt ship.
  void blink();
  void draw_ship(Painter& painter) const;
  void draw_smoke(Painter& painter, Vec2 offset, double size, double turned = 0) const;

  void on_create() override { sc_alien_init(); }
  void on_step() override;
  void on_path_end() override;
  void on_outside_room() override;
  void on_enter_form() override;
  void on_destroy() override;
  void draw(Painter& painter) const override { draw_ship(painter); }
  double resumed_spiral_speed() const override { return f(1); }

  // The beat of everything that it does. A first hit starts it again from 0.
  int step_count = 0;
  bool dir_pass = true;  // free to take a new course
  Alarm zap_end{this, [this] { zap = false; }};

 private:
  enum class Tilt { left, right };

  void sc_alien_init();
  void sc_enemy_init();
  void sc_enemy_movement();
  void hold_course(double new_direction, int steps);
  void sc_enemy_check();
  void die();
  void fall();
  void shrink();
  void stop_blinking();

  void sc_enemy_try_shoot();
  o_enemy* chaos_victim() const;

  void sc_drop() const;
  void sc_spawn_reward() const;

  Tilt dead_tilt = Tilt::left;
  bool hit = false;  // blinking
  bool scored = false;
  PausedAlarm blink_end{this, [this] { stop_blinking(); }};
  Alarm course_end{this, [this] { dir_pass = true; }};
};

o_enemy& create_alien(World& world, AlienKind kind, Vec2 at);

}  // namespace tessaryn
