// What drawing costs. The goals are for software OpenGL; LIBGL_ALWAYS_SOFTWARE=1 asks for that on any
// machine.

#include "bench/bare_loop.h"
#include "bench/figure.h"
#include "bench/tour.h"

namespace tessaryn {
namespace {

// The game and the bare loop take turns, so that whatever else the machine does slows both alike.
constexpr int frames_a_turn = 60;

void wave_20_against_bare_loop(benchmark::State& state) {
  for (auto _ : state) {
    BareLoop bare(display_169_m);
    bare.draw_frame();
    Timings bare_frames;
    Tour tour;
    tour.after_frame = [&] {
      if (tour.frames.count() % frames_a_turn != 0) return;
      for (int i = 0; i < frames_a_turn / 2; ++i) bare_frames.time([&] { bare.draw_frame(); });
    };
    tour.fight_wave_20();
    report(state, tour.frames.mean() / bare_frames.mean(), {Bound::at_most, 1.25, "times"},
           "game " + tour.frames.summary() + ", bare " + bare_frames.summary());
  }
}

void frames(benchmark::State& state, void (Tour::*visit)()) {
  for (auto _ : state) {
    Tour tour;
    (tour.*visit)();
    report(state, tour.frames.percentile(99), {Bound::under, 16.7, "ms at the 99th percentile"},
           tour.frames.summary() + "; " + std::to_string(tour.textures_loaded_late()) +
               " textures loaded late (goal: 0)");
  }
}

BENCHMARK(wave_20_against_bare_loop)->Apply(once);
BENCHMARK_CAPTURE(frames, menu, &Tour::visit_menu)->Apply(once);
BENCHMARK_CAPTURE(frames, shop, &Tour::visit_shop)->Apply(once);
BENCHMARK_CAPTURE(frames, battle, &Tour::fight_wave_20)->Apply(once);

}  // namespace
}  // namespace tessaryn
