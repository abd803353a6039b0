// How fast the rules run when nothing is drawn.

#include "bench/figure.h"
#include "bench/timings.h"
#include "boosters/armageddon.h"
#include "boosters/black_hole.h"
#include "boosters/cogs.h"
#include "harness/battle_rig.h"
#include "harness/player/player.h"

namespace tessaryn {
namespace {

constexpr int last_wave = 30;
constexpr int scene_steps = 3000;
constexpr Goal worst_step{Bound::under, 1, "ms at the 99th percentile"};

struct Scene {
  int aliens = 0;
  bool mayhem = false;  // three black holes and Armageddon
  int cogs = 0;
};

// Heights run only from 0 to 0.6 of the room, so in a room 1000 high nothing starts below 600.
Vec2 somewhere_in_the_sky(Game& game) {
  return game.room().size * Vec2{game.random.real(0, 1), game.random.real(0, 0.6)};
}

// Replaces whatever the last step has used up.
void replenish(BattleRig& rig, const Scene& scene) {
  Game& game = rig.game;
  // Both fields are reset before every step, since a run that ended would fail the check at the
  // end of `steps_of`.
  for (o_base& base : game.all<o_base>()) {
    base.life = full_life;
    base.life_left = 0;
  }
  // Only the shortfall is made: with 150 wanted and 147 still there, three are created.
  for (int n = game.count<o_enemy>(); n < scene.aliens; ++n) {
    // The kinds come from the front of the list, as many as the number of `alien_rescue`. Were
    // that 5, the index would run from 0 to 4.
    const int fighting_kinds = static_cast<int>(AlienKind::alien_rescue);
    create_alien(game, alien_kinds[game.random.integer(0, fighting_kinds - 1)], somewhere_in_the_sky(game));
  }
  for (int n = game.count<o_bonus_coin>(); n < scene.cogs; ++n) {
    game.create<o_bonus_coin>(somewhere_in_the_sky(game));
  }
  if (!scene.mayhem) return;
  // At most one call is made per step, so the scene builds up over the first steps.
  if (game.count<o_black_hole>() < 3) sc_black_hole(rig.level());
  if (!game.exists<o_armageddon>()) sc_armageddon(rig.level());
}

Timings steps_of(const Scene& scene) {
  BattleRig rig({.display = display_169_m});
  // Only the level is set and `start_wave` is not called, so the aliens are those that `replenish`
  // puts there.
  rig.bar().level = last_wave;
  Timings steps;
  for (int i = 0; i < scene_steps; ++i) {
    // Kept outside the timed work, so creating the replacements is not counted as part of a step.
    replenish(rig, scene);
    steps.time([&] { rig.step(); });
  }
  // A paused or ended battle has less to do in a step, so its times would look too good.
  require(!rig.pause().paused && !rig.game.run_ended, "the battle did not keep running");
  return steps;
}

void steps_to_wave_30(benchmark::State& state) {
  for (auto _ : state) {
    Rig rig({.display = display_169_m});
    rig.after_step = [&] { keep_alive(rig.game); };
    Player player(rig);
    Timings run;
    run.time([&] {
      player.go_to_first_battle();
      require(player.fight(last_wave).wave == last_wave, "the battle was lost");
    });
    const auto steps = rig.game.step_number();
    // The whole run is a single timing, so the mean is its length in milliseconds: 60,000 steps in
    // 1,500 ms make 40,000 a second.
    report(state, steps * 1000 / run.mean(), {Bound::at_least, 30'000, "steps a second"},
           std::to_string(steps) + " steps, with the test player's own thinking");
  }
}

void step(benchmark::State& state, Scene scene) {
  for (auto _ : state) {
    const Timings steps = steps_of(scene);
    report(state, steps.percentile(99), worst_step, steps.summary());
  }
}

void step_from_100_to_1000_aliens(benchmark::State& state) {
  for (auto _ : state) {
    const Timings few = steps_of({.aliens = 100}), many = steps_of({.aliens = 1000});
    // Ten times the aliens would cost 10 times as much if the cost grew in proportion, and 100
    // times if it grew with the square.
    report(state, many.mean() / few.mean(), {Bound::at_most, 15, "times"}, "with 1000: " + many.summary());
  }
}

BENCHMARK(steps_to_wave_30)->Apply(once);
BENCHMARK_CAPTURE(step, aliens_holes_armageddon, Scene{150, true})->Apply(once);
BENCHMARK_CAPTURE(step, flying_cogs, Scene{.cogs = 999})->Apply(once);
BENCHMARK_CAPTURE(step, all_at_once, Scene{150, true, 999})->Apply(once);
BENCHMARK(step_from_100_to_1000_aliens)->Apply(once);

}  // namespace
}  // namespace tessaryn
