/*
 * Defines the usage text and the settings that a run of the automatic player takes from its
 * command line, with the defaults that hold when an option is left out.
 */
#pragma once

#include <filesystem>
#include <span>

#include "harness/rig.h"

namespace tessaryn {

inline constexpr std::string_view usage = R"(Plays Tessaryn without a window, on a save file of its own.

autoplay [--display 1920x1080] [--seed 1] [--save empty|rich|mangled] [--shots DIR]
         [--until-wave N] [--keep-alive] [--battles N] | [--monkey STEPS]

  --until-wave  stop when that wave begins; otherwise play until defeated, then go home and exit
  --keep-alive  top up the bases' life and ammunition
  --battles     restart after a defeat, that many battles in all
  --shots       save pictures of screens, panels and waves, drawn by the real renderer
  --monkey      press things at random for that many steps, launching again after an exit
)";

struct Options {
  RigOptions rig{.display = display_169_m};
  // High enough to mean no limit, so that without --until-wave the play goes on until a defeat, as
  // the usage text says.
  int until_wave = 1'000'000;
  bool keep_alive = false;
  int battles = 1;
  std::int64_t monkey_steps = 0;
  std::filesystem::path shots;
};

// Throws std::invalid_argument.
Options parse_options(std::span<char*> words);

}  // namespace tessaryn
