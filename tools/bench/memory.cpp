// The most memory that the process holds on the road from launch to battle, with pictures and sound.

#include <SDL.h>
#include <malloc.h>

#include <fstream>

#include "bench/figure.h"
#include "bench/tour.h"
#include "platform/sdl_mixer.h"

namespace tessaryn {
namespace {

// What earlier benchmarks have freed is not to count.
void forget_peak() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << 5;
}

double peak_megabytes() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != "VmHWM:") continue;
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes * 1024 / 1e6;
}

void peak_memory(benchmark::State& state) {
  for (auto _ : state) {
    forget_peak();
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SdlMixer mixer;
    Tour tour(&mixer);
    tour.visit_menu();
    tour.visit_story();
    tour.visit_shop();
    tour.fight_wave_20();
    report(state, peak_megabytes(), {Bound::under, 350, "MB"});
  }
}

BENCHMARK(peak_memory)->Apply(once);

}  // namespace
}  // namespace tessaryn
