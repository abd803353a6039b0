/*
 * Plays the game unattended and prints what came of it. Depending on the options, a Run either
 * lets a Player fight battles or lets a Monkey loose over several launches. Both hang the same
 * hook on their rig, which counts steps, draws and audits. The process ends with 0 on success, 1
 * when play fails and 2 when it could not begin.
 */
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>

#include "autoplay/options.h"
#include "autoplay/photographer.h"
#include "battle/levelbar.h"
#include "harness/player/monkey.h"
#include "harness/player/player.h"

namespace tessaryn {
namespace {

// Prime, so that the checks do not keep time with anything in the game.
constexpr int audit_interval = 7;
// Shares no factor with the audit interval, so a drawing and a check meet only every 77 steps.
constexpr int drawing_interval = 11;

// The second number in statm is the resident size, so the first is read and overwritten. If the
// file cannot be read, the result is 0.
long resident_kilobytes() {
  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * sysconf(_SC_PAGESIZE) / 1024;
}

class Run {
 public:
  explicit Run(Options options) : options_(std::move(options)) {
    if (!options_.shots.empty()) photographer_.emplace(options_.shots);
  }

  void play() { options_.monkey_steps > 0 ? let_monkey_play() : play_battles(); }

  std::int64_t steps = 0;
  Outcome outcome;

 private:
  // Audits the game as it goes, and draws it now and then so that drawing is put to the test too.
  void watch(Rig& rig, const Audit& audit) {
    // Holds the rig and the audit by reference, so both must live for as long as the rig is
    // stepped.
    rig.after_step = [&] {
      ++steps;
      ++steps_by_room_[rig.game.room().name];
      if (options_.keep_alive) keep_alive(rig.game);
      if (photographer_) photographer_->watch(rig);
      else if (steps % drawing_interval == 0) rig.frame();
      if (steps % audit_interval == 0) audit.check();
    };
  }

  void play_battles() {
    Rig rig(options_.rig);
    const Audit audit(rig);
    watch(rig, audit);
    Player player(rig);
    player.go_to_first_battle();
    player.visit_ufopedia();

    for (int battle = 1; battle <= options_.battles; ++battle) {
      // Each battle replaces the outcome, so the closing line reports the last one.
      outcome = player.fight(options_.until_wave);
      // A battle that stopped without being lost leaves nothing to restart.
      if (!rig.game.run_ended) break;
      player.restart();
      std::cout << "battle=" << battle << " lost_in_wave=" << outcome.wave
                << " instances=" << rig.game.count<Instance>() << " resident_kb=" << resident_kilobytes()
                << '\n';
      if (battle == options_.battles) player.surrender_and_exit();
    }
    const Gunner& gunner = player.gunner;
    std::cout << "boosters_tapped=" << gunner.boosters_tapped << " dragged=" << gunner.boosters_dragged
              << " placed=" << gunner.boosters_placed << '\n';
  }

  void let_monkey_play() {
    RigOptions launch = options_.rig;
    int launches = 0;
    // Each launch gets the next seed and the save file its predecessor left, while the step budget
    // runs across all of them.
    for (; steps < options_.monkey_steps; ++launches, ++launch.seed) {
      Rig rig(launch);
      const Audit audit(rig);
      watch(rig, audit);
      for (Monkey monkey(rig, launch.seed); steps < options_.monkey_steps && !rig.game.ended();
           monkey.act()) {
        if (const auto* bar = rig.game.first<o_levelbar>()) {
          // Wave and score are raised separately, so the two bests may come from different
          // battles.
          outcome = {std::max(outcome.wave, bar->level), std::max(outcome.score, bar->score)};
        }
      }
      // Has to happen before the rig goes out of scope with its storage.
      launch.save = rig.storage.values;
    }
    std::cout << "launches=" << launches;
    for (const auto& [room, spent] : steps_by_room_) std::cout << ' ' << room << '=' << spent;
    std::cout << '\n';
  }

  Options options_;
  // The keys are views and are printed after the rigs are gone, so room names must outlive them.
  std::map<std::string_view, std::int64_t> steps_by_room_;
  std::optional<Photographer> photographer_;
};

int run(Options options) {
  Run run(std::move(options));
  const auto start = std::chrono::steady_clock::now();
  int status = 0;
  // Catches failures here so that the line with wave, steps and speed is printed for a failed run
  // too.
  try {
    run.play();
  } catch (const std::exception& failure) {
    std::cerr << "autoplay: step " << run.steps << ": " << failure.what() << '\n';
    status = 1;
  }
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  std::cout << "wave=" << run.outcome.wave << " steps=" << run.steps
            << " score=" << number_text(run.outcome.score)
            << " steps_per_s=" << to_int(run.steps / taken.count()) << '\n';
  return status;
}

}  // namespace
}  // namespace tessaryn

int main(int argc, char** argv) {
  try {
    return tessaryn::run(tessaryn::parse_options({argv + 1, argv + argc}));
  } catch (const std::exception& failure) {
    std::cerr << "autoplay: " << failure.what() << "\n\n" << tessaryn::usage;
    return 2;
  }
}
