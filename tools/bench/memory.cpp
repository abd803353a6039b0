// The most memory that the process holds on the road from launch to battle, with pictures and sound.

#include <SDL.h>

#include "bench/figure.h"
#include "bench/tour.h"
#include "platform/sdl_mixer.h"

namespace tessaryn {
namespace {

void peak_memory(benchmark::State& state) {
  for (auto _ : state) {
    forget_peak_memory();
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SdlMixer mixer;
    Tour tour(&mixer);
    tour.visit_menu();
    tour.visit_story();
    tour.visit_shop();
    tour.fight_wave_20();
    report(state, memory_megabytes("VmHWM"), {Bound::under, 350, "MB"});
  }
}

BENCHMARK(peak_memory)->Apply(once);

}  // namespace
}  // namespace tessaryn
