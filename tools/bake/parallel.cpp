/*
 * Spreads numbered jobs over the calling thread and helper threads, which take the next number
 * from a shared counter. One process-wide count of free cores limits the helpers, also across
 * nested calls.
 */
#include "bake/parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace tessaryn::bake {
namespace {

std::atomic<int> free_cores = static_cast<int>(std::thread::hardware_concurrency()) - 1;

bool claim_core() {
  if (free_cores-- > 0) return true;
  ++free_cores;
  return false;
}

}  // namespace

void in_parallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next = 0;
  const auto help = [&] {
    for (std::size_t i; (i = next++) < count;) work(i);
    ++free_cores;
  };
  // Declared after `next` and `help`: if work throws here, the futures wait for their threads
  // before those two are destroyed.
  std::vector<std::future<void>> threads;
  for (std::size_t i; (i = next++) < count;) {
    while (next < count && threads.size() < count && claim_core()) {
      threads.push_back(std::async(std::launch::async, help));
    }
    work(i);
  }
  // While it waits, the caller lends its own core to others.
  ++free_cores;
  for (auto& thread : threads) thread.get();
  --free_cores;
}

}  // namespace tessaryn::bake
