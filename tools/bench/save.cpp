// What a save costs: the most memory that a save of any shape takes, from the game's first look at it to
// its first save, also where the file is changed or taken away meanwhile, and the time that the game's own
// save takes, which the game waits for.

#include <fstream>

#include "bench/figure.h"
#include "bench/timings.h"
#include "platform/ini_storage.h"
#include "shell/progress.h"

namespace tessaryn {
namespace {

namespace fs = std::filesystem;

constexpr double most_megabytes = 32;

// What becomes of the file between the game's first look and its first save.
enum class Meanwhile { nothing, changed, taken_away };

void save_memory(benchmark::State& state, std::string_view heading, std::string_view line, std::size_t bytes,
                 Meanwhile meanwhile = Meanwhile::nothing) {
  const fs::path folder = fs::temp_directory_path() / ("tessaryn-bench-save-" + std::to_string(getpid()));
  const fs::path file = folder / "Tessaryn/VLX.ini";
  create_directories(file.parent_path());
  const auto write_the_file = [&] {
    std::ofstream save(file);
    save << heading;
    for (std::size_t written = heading.size(); written < bytes; written += line.size()) save << line;
  };
  write_the_file();
  for (auto _ : state) {
    forget_peak_memory();
    const double before = memory_megabytes("VmRSS");
    {
      IniStorage storage(file, std::string(save_section));
      const Progress progress(storage);
      // The game knows the old save while it reads what stands at the path now.
      if (meanwhile == Meanwhile::changed) {
        remove(file);
        write_the_file();
      }
      if (meanwhile == Meanwhile::taken_away) remove(file);
      storage.write(save_section,
                    std::vector<SavedValue>{progress.tutorial.aliens[AlienKind::alien_basic].written_as(1)});
      storage.write(save_section, std::vector<SavedValue>{progress.coins.written_as(progress.coins + 20)});
    }
    report(state, memory_megabytes("VmHWM") - before,
           {Bound::at_most, most_megabytes, "MB more at the peak"});
  }
  remove_all(folder);
}

// A save is made in the step that changed a value, so it should not cost a frame.
constexpr double most_milliseconds = 16.7;
constexpr int saves = 200;

// A save as the shop makes it, of the cogs and one booster's stock, into a file that holds every key.
void save_time(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / ("tessaryn-bench-save-" + std::to_string(getpid()));
  const fs::path file = folder / "Tessaryn/VLX.ini";
  create_directories(file.parent_path());
  std::ofstream(file) << "[Progress]\n";
  for (auto _ : state) {
    IniStorage storage(file, std::string(save_section));
    Progress progress(storage);
    std::vector<SavedValue> every_key;
    for (const AlienKind kind : alien_kinds)
      every_key.push_back(progress.tutorial.aliens[kind].written_as(1));
    for (const BoosterType type : booster_types) {
      every_key.insert(every_key.end(), {progress.stack[type].written_as(3), progress.upgrades[type].level,
                                         progress.upgrades[type].bonus, progress.ac_boosters_used[type]});
    }
    storage.write(save_section, every_key);
    Timings timings;
    for (int save = 1; save <= saves; ++save) {
      timings.time([&] {
        storage.write(save_section,
                      std::vector<SavedValue>{progress.coins.written_as(save),
                                              progress.stack[BoosterType::booster_repair].written_as(save)});
      });
    }
    report(
        state, timings.percentile(50), {Bound::under, most_milliseconds, "ms, the median"},
        timings.summary() + ", " + std::to_string(timings.percentile(99)).substr(0, 4) + " ms at the 99th");
  }
  remove_all(folder);
}

BENCHMARK(save_time)->Apply(once);
BENCHMARK_CAPTURE(save_memory, a save of 8 MB of blank lines, "", "\n", 8 << 20)->Apply(once);
BENCHMARK_CAPTURE(save_memory, a save of 8 MB of a = 1 lines, "[Progress]\n", "a=1\n", 8 << 20)->Apply(once);
BENCHMARK_CAPTURE(save_memory, a save of keys at the largest size read, "[Progress]\n", "a=1\n",
                  largest_save - 64)
    ->Apply(once);
BENCHMARK_CAPTURE(save_memory, a save of headings at the largest size read, "[Progress]\n", "[a]\n",
                  largest_save - 64)
    ->Apply(once);
BENCHMARK_CAPTURE(save_memory, a save of keys at the largest size read changed on disk meanwhile,
                  "[Progress]\n", "a=1\n", largest_save - 64, Meanwhile::changed)
    ->Apply(once);
BENCHMARK_CAPTURE(save_memory, a save of keys at the largest size read taken away meanwhile, "[Progress]\n",
                  "a=1\n", largest_save - 64, Meanwhile::taken_away)
    ->Apply(once);

}  // namespace
}  // namespace tessaryn
