#include "score.h"

#include <optional>
#include <string_view>

#include "programs.h"
#include "sox.h"

namespace tessaryn::audio {
namespace {

// Decoding only the instruments in use saves most of the time that a score takes.
const Words fluidsynth = split_words(
    "fluidsynth -n -i -q -g 0.3 -T raw -O float -E cpu -o synth.dynamic-sample-loading=1 "
    "-o synth.lock-memory=0 -o synth.chorus.active=0 -o synth.reverb.room-size=0.7 "
    "-o synth.reverb.damp=0.35 -o synth.reverb.width=1 -o synth.reverb.level=0.7");

// The number that follows `prefix` at the start of a line.
std::optional<double> find_setting(const std::filesystem::path& score, std::string_view prefix) {
  std::ifstream in(score);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with(prefix)) return std::stod(line.substr(prefix.size()));
  }
  return std::nullopt;
}

double setting(const std::filesystem::path& score, std::string_view prefix) {
  if (const auto value = find_setting(score, prefix)) return *value;
  throw std::runtime_error("no line starts with '" + std::string(prefix) + "'");
}

Clip perform(const std::filesystem::path& score, const std::filesystem::path& sound_font) {
  const Workshop workshop;
  const std::string midi = workshop.file("score.mid");
  const std::string out = workshop.file("out");

  // abc2midi reports success even when a bar is too short, which would put the voices out of step.
  const std::string remarks = workshop.run({{"abc2midi", score, "-o", midi}});
  for (const char* complaint : {"Error", "Warning"}) {
    if (remarks.find(complaint) != std::string::npos) throw std::runtime_error(remarks);
  }
  workshop.run({fluidsynth, {"-r", std::to_string(sample_rate), "-F", out, sound_font, midi}});
  return read_raw<Frame>(out);
}

}  // namespace

Clip render_score(const std::filesystem::path& score, const std::filesystem::path& sound_font) {
  Clip clip = apply_effects(perform(score, sound_font), {});
  const double loudness = setting(score, "%%loudness ");
  if (const auto beats = find_setting(score, "%%loop ")) {
    master_loop(clip, frames_in(*beats * 60 / setting(score, "Q:1/4=")), loudness);
  } else {
    master_one_shot(clip, loudness);
  }
  return clip;
}

}  // namespace tessaryn::audio
