/*
 * Judges a figure against its goal and puts the verdict in the benchmark's label, and reads and
 * resets the memory counts that Linux keeps for the process.
 */
#include "bench/figure.h"

#include <malloc.h>

#include <fstream>
#include <iomanip>
#include <sstream>

namespace tessaryn {
namespace {

bool holds(double figure, const Goal& goal) {
  switch (goal.bound) {
    case Bound::at_least: return figure >= goal.limit;
    case Bound::at_most: return figure <= goal.limit;
    case Bound::under: break;
  }
  return figure < goal.limit;
}

std::string_view words_for(Bound bound) {
  return bound == Bound::at_least ? "at least" : bound == Bound::at_most ? "at most" : "under";
}

}  // namespace

void report(benchmark::State& state, double figure, const Goal& goal, std::string_view remark) {
  std::ostringstream text;
  text << (holds(figure, goal) ? "holds   " : "MISSED  ") << std::fixed
       << std::setprecision(figure < 100 ? 2 : 0) << figure << ' ' << goal.unit << std::defaultfloat
       << std::setprecision(6) << " (goal: " << words_for(goal.bound) << ' ' << goal.limit << ')';
  if (!remark.empty()) text << "; " << remark;
  state.SetLabel(text.str());
}

double memory_megabytes(std::string_view line) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != std::string(line) + ":") continue;
  double kibibytes = 0;
  status >> kibibytes;
  // The kB of this file are 1024 bytes, so 1000 of them are 1.024 MB.
  return kibibytes * 1024 / 1e6;
}

void forget_peak_memory() {
  // Freed memory goes back to the system first, because the reset sets the peak to what is
  // resident at that moment.
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << 5;
}

void once(benchmark::internal::Benchmark* benchmark) { benchmark->Iterations(1)->Unit(benchmark::kSecond); }

}  // namespace tessaryn
