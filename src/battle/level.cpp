/*
 * Runs the battle's step: it looks for defeat, clears aliens, then keeps the clock and sends
 * waves. The later half waits until the top bar has come to rest, and all of it stands still
 * during a pause.
 */
#include "battle/level.h"

#include "battle/base.h"
#include "battle/levelbar.h"
#include "battle/panels/gameover_panel.h"
#include "battle/pause.h"
#include "shell/sparks.h"

namespace tessaryn {
namespace {

constexpr int first_break = 150;
constexpr double smoke_frames = 12;
constexpr int sparkle_odds = 100;

// Where the stars of the sky twinkle.
constexpr std::array<Vec2, 17> star_places{{
    {168, 86},
    {290, 184},
    {244, 332},
    {214, 556},
    {598, 78},
    {512, 572},
    {858, 184},
    {1000, 268},
    {938, 640},
    {1264, 166},
    {1416, 486},
    {1632, 292},
    {1808, 644},
    {2046, 262},
    {2288, 72},
    {2402, 376},
    {2536, 294},
}};

}  // namespace

int o_level::bases_alive() const {
  int alive = 0;
  for (const o_base& base : all<o_base>()) alive += !base.dead;
  return alive;
}

void o_level::sc_add_turn() {
  // Relies on right being the last Place: left, middle, right, then left again.
  turn = turn == Place::right ? Place::left : static_cast<Place>(static_cast<int>(turn) + 1);
}

void o_level::on_create() {
  game().run_ended = false;
  world().particle_system.depth = depths::particles;
  break_end.set(first_break);
}

void o_level::on_step() {
  if (paused()) return;
  sc_gameover_check();
  sc_clear_bh_aliens();
  if (levelbar().moving()) return;

  // The game over check may have stopped the battle since the pause was first tested.
  if (!paused() && random().integer(1, sparkle_odds) == 1) {
    sc_level_stars(random().integer(0, star_places.size() - 1));
  }
  count_step();
  if (!cooldown && !freeze) send_aliens();
  sc_level_check();
}

void o_level::sc_gameover_check() {
  if (bases_alive() > 0) return;
  audio().fade_music(0.8, 100);
  sc_sound(sd_game_over);
  game().run_ended = true;
  create<o_gameover_panel>(o_gameover_panel::below_room(layout()));
  // Stopping the battle also ends these checks. With no base left, the next unpaused step would
  // create a second panel.
  first<o_pause>()->stop_battle();
}

void o_level::count_step() {
  // The first counted step goes from -1 straight to 1, as -1 means that the clock has not started.
  step_count = clock_started() ? step_count + 1 : 1;
  // Runs from 0.5 up to 12 by halves and begins again at 0.5, a round of 24 steps.
  smoke_index = (smoke_index >= smoke_frames ? 0 : smoke_index) + 0.5;
  // A freeze ends by setting the count back, so its span is not counted here.
  if (!freeze && step_count % steps_per_second == 0 && ++seconds == 60) {
    seconds = 0;
    ++minutes;
  }
}

void o_level::sc_level_stars(int place) { world().particle_system.emit(spark_level, f(star_places[place])); }

}  // namespace tessaryn
