// From starting the real program until its first frame shows, on an X server whose screen is a file.

#include <fstream>
#include <thread>

#include "bench/child.h"
#include "bench/figure.h"
#include "bench/timings.h"
#include "harness/rig.h"
#include "platform/file_descriptor.h"
#include "platform/ini_storage.h"

namespace tessaryn {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int launches = 5;
constexpr int bytes_per_pixel = 4;

template <class Condition>
void await(Condition done) {
  // The pause bounds how finely a launch is timed: the condition may have come true about a
  // millisecond before it is seen.
  for (const auto deadline = std::chrono::steady_clock::now() + 30s; !done();) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("nothing came on the screen");
    std::this_thread::sleep_for(1ms);
  }
}

// The screen is black until the logo's white ground begins to show beside it, half-way down.
bool is_lit(const fs::path& screen, Vec2 display) {
  std::ifstream file(screen, std::ios::binary);
  // Counted from the end, so the length of the file's header does not matter. At 1920x1080 this is
  // 1036608 pixels back, which is row 540, column 192: a tenth of the way across.
  file.seekg(-bytes_per_pixel * to_int(display.x * (display.y / 2 - 0.1)), std::ios::end);
  // A missing or short file gives EOF, which is negative and so counts as dark.
  return file.get() > 0;
}

std::string first_line(const fs::path& path) {
  std::ifstream file(path);
  std::string line;
  // A line that ends without its newline sets eofbit and counts as empty, so a number that is only
  // half written is not taken.
  return std::getline(file, line) && file.good() ? line : "";
}

void time_launch(Vec2 display, const fs::path& folder, Timings& timings) {
  const fs::path number_file = folder / "display";
  // Truncated, or the wait below would accept the number left by the launch before.
  const FileDescriptor number(number_file, O_WRONLY | O_CREAT | O_TRUNC);
  // Clears close-on-exec, so that the server inherits the descriptor it is told to write to.
  fcntl(number.get(), F_SETFD, 0);
  // With -fbdir the server keeps its screen in a file in the folder, which is_lit reads.
  const Child server({"Xvfb", "-displayfd", std::to_string(number.get()), "-br", "-fbdir", folder, "-screen",
                      "0", number_text(display.x) + "x" + number_text(display.y) + "x24"});
  await([&] { return !first_line(number_file).empty(); });

  // Declared outside the timed call, so that ending the game is not counted, and after the server,
  // so that the game ends first.
  std::optional<Child> game;
  timings.time([&] {
    game.emplace(std::vector<std::string>{
        "env", "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "DISPLAY=:" + first_line(number_file),
        "XDG_DATA_HOME=" + folder.string(), fs::read_symlink("/proc/self/exe").replace_filename("tessaryn")});
    await([&] { return is_lit(folder / "Xvfb_screen0", display); });
  });
}

// A save file of many keys that the game does not know, around the few that it does.
void put_large_save(const fs::path& folder, std::size_t bytes) {
  create_directories(folder / "Tessaryn");
  std::ofstream save(folder / "Tessaryn/VLX.ini");
  save << "[Progress]\nCoins=250\n";
  // The last line starts below the limit and may run past it by less than its own length.
  for (int key = 0; save.tellp() < static_cast<std::streamoff>(bytes); ++key) save << "Note" << key << "=1\n";
}

void launch(benchmark::State& state, Vec2 display, std::size_t save_bytes = 0) {
  const fs::path folder = fs::temp_directory_path() / ("tessaryn-bench-" + std::to_string(getpid()));
  create_directories(folder);
  if (save_bytes > 0) put_large_save(folder, save_bytes);
  for (auto _ : state) {
    // Caught inside the loop, so that the folder is removed after a failure too.
    try {
      Timings timings;
      for (int i = 0; i < launches; ++i) time_launch(display, folder, timings);
      // The timings are in milliseconds and the goal in seconds. With five launches, one slow
      // start does not move the median far.
      report(state, timings.percentile(50) / 1000, {Bound::under, 0.5, "s, the median"}, timings.summary());
    } catch (const std::runtime_error& failure) {
      state.SkipWithError(failure.what());
    }
  }
  remove_all(folder);
}

BENCHMARK_CAPTURE(launch, 1920x1080, display_169_m)->Apply(once);
BENCHMARK_CAPTURE(launch, 2048x1536, display_43)->Apply(once);
BENCHMARK_CAPTURE(launch, 2880x1800, display_169)->Apply(once);
// The 64 bytes leave room for the last line to run over.
BENCHMARK_CAPTURE(launch, 1920x1080 with a save at the largest size read, display_169_m, largest_save - 64)
    ->Apply(once);

}  // namespace
}  // namespace tessaryn
