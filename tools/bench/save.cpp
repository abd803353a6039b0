// The most memory that a save of any shape costs, from the game's first look at it to its first save.

#include <fstream>

#include "bench/figure.h"
#include "platform/ini_storage.h"
#include "shell/progress.h"

namespace tessaryn {
namespace {

namespace fs = std::filesystem;

constexpr double most_megabytes = 32;

void save_memory(benchmark::State& state, std::string_view heading, std::string_view line,
                 std::size_t bytes) {
  const fs::path folder = fs::temp_directory_path() / ("tessaryn-bench-save-" + std::to_string(getpid()));
  const fs::path file = folder / "Tessaryn/VLX.ini";
  create_directories(file.parent_path());
  {
    std::ofstream save(file);
    save << heading;
    for (std::size_t written = heading.size(); written < bytes; written += line.size()) save << line;
  }
  for (auto _ : state) {
    forget_peak_memory();
    const double before = memory_megabytes("VmRSS");
    {
      IniStorage storage(file, std::string(save_section));
      const Progress progress(storage);
      storage.write(save_section,
                    std::vector<SavedValue>{progress.tutorial.aliens[AlienKind::alien_basic].written_as(1)});
      storage.write(save_section, std::vector<SavedValue>{progress.coins.written_as(progress.coins + 20)});
    }
    report(state, memory_megabytes("VmHWM") - before,
           {Bound::at_most, most_megabytes, "MB more at the peak"});
  }
  remove_all(folder);
}

BENCHMARK_CAPTURE(save_memory, a save of 8 MB of blank lines, "", "\n", 8 << 20)->Apply(once);
BENCHMARK_CAPTURE(save_memory, a save of 8 MB of a = 1 lines, "[Progress]\n", "a=1\n", 8 << 20)->Apply(once);
BENCHMARK_CAPTURE(save_memory, a save of keys at the largest size read, "[Progress]\n", "a=1\n",
                  largest_save - 64)
    ->Apply(once);
BENCHMARK_CAPTURE(save_memory, a save of headings at the largest size read, "[Progress]\n", "[a]\n",
                  largest_save - 64)
    ->Apply(once);

}  // namespace
}  // namespace tessaryn
