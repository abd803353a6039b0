// The times that many runs of one thing took, in milliseconds on the wall clock.
#pragma once

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <numeric>
#include <sstream>
#include <vector>

namespace tessaryn {

class Timings {
 public:
  template <class Work>
  void time(Work work) {
    // The steady clock never goes back, so a change of the system time cannot spoil a measurement.
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    times_.push_back(taken.count());
  }

  std::size_t count() const { return times_.size(); }
  // Needs at least one run, since the sum is divided by the count.
  double mean() const { return std::reduce(times_.begin(), times_.end()) / count(); }
  double percentile(int percent) const {
    std::vector sorted = times_;
    std::ranges::sort(sorted);
    // With 200 runs the 99th percentile is index 198, the second largest. `percent` must stay
    // below 100, as 100 gives an index past the end.
    return sorted.at(count() * percent / 100);
  }

  std::string summary() const {
    std::ostringstream text;
    text << std::setprecision(3) << mean() << " ms on average over " << count();
    return text.str();
  }

 private:
  std::vector<double> times_;
};

}  // namespace tessaryn
