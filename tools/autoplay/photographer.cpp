/*
 * Looks at a running game after each step and saves one picture of a subject once it has stayed
 * the same for a fixed number of steps.
 */
#include "autoplay/photographer.h"

#include "battle/level.h"
#include "shell/panel.h"

namespace tessaryn {
namespace {

// Long enough for a veil to lift or a panel to rise.
constexpr int posing_steps = 40;

std::string subject_of(const Game& game) {
  const std::string room(game.room().name);
  if (game.exists<o_pause_menu>()) return room + "-panel";
  const o_level* level = game.first<o_level>();
  if (!level) return room;
  // With a quota of 9, 5 enemies are enough (10 >= 9) but 4 are not; the empty subject then means
  // that no picture is due.
  return level->enemy_count * 2 >= level->quota() ? "wave-" + std::to_string(level->wave()) : "";
}

}  // namespace

Photographer::Photographer(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::filesystem::create_directories(folder_);
}

void Photographer::watch(Rig& rig) {
  const std::string subject = subject_of(rig.game);
  if (std::exchange(subject_, subject) != subject) steps_posed_ = 0;
  // Comparing for equality gives a subject that stays on only one picture.
  if (++steps_posed_ != posing_steps || subject.empty()) return;

  std::string number = std::to_string(++taken_);
  // Pads 7 to 0007; the min keeps the unsigned subtraction from wrapping once there are more than
  // four digits.
  number.insert(0, 4 - std::min<std::size_t>(number.size(), 4), '0');
  rig.screenshot(folder_ / (number + "-" + subject + ".png"));
}

}  // namespace tessaryn
