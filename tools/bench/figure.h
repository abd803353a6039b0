// What a benchmark finds, printed beside its goal. A goal that is missed is said, and fails nothing.
#pragma once

#include <benchmark/benchmark.h>

#include <string_view>

namespace tessaryn {

enum class Bound { at_least, at_most, under };

struct Goal {
  Bound bound;
  double limit;
  std::string_view unit;
};

void report(benchmark::State& state, double figure, const Goal& goal, std::string_view remark = {});

// What the process holds, from a line of /proc/self/status: "VmRSS" now, "VmHWM" at its peak.
double memory_megabytes(std::string_view line);
// So that the peak counts from now on, and what earlier benchmarks have freed does not.
void forget_peak_memory();

// Each benchmark plays a whole scene and takes its own times, so it runs once.
void once(benchmark::internal::Benchmark* benchmark);

}  // namespace tessaryn
