#include "sox.h"

namespace tessaryn::audio {
namespace {

// Sox's square and sawtooth waves alias unless they are made at a higher rate.
constexpr int oversampling = 4;
// Sox clips between effects, so they are fed well under full scale.
constexpr double working_level = 0.2;
constexpr double ring_out = 3;

const Words repeatable_sox = split_words("sox -R -V2");

Words raw_file(const std::string& file, int channels) {
  return {"-t", "f32", "-r", std::to_string(sample_rate), "-c", std::to_string(channels), file};
}

// Sox only warns of clipping, and that spoils a sound as surely as an error does.
void expect_no_warning(const std::string& printed) {
  if (!printed.empty()) throw std::runtime_error(printed);
}

}  // namespace

Wave synthesise(double seconds, const Words& generator, const Words& effects) {
  const Workshop workshop;
  const std::string out = workshop.file("out");
  expect_no_warning(workshop.run({repeatable_sox,
                                  {"-r", std::to_string(oversampling * sample_rate), "-n"},
                                  raw_file(out, 1),
                                  {"synth", std::to_string(seconds)},
                                  generator,
                                  {"vol", std::to_string(working_level)},
                                  effects,
                                  {"vol", "0.5", "rate", std::to_string(sample_rate), "norm", "-0.01"}}));
  return read_raw<float>(out);
}

Clip apply_effects(Clip clip, const Words& effects) {
  const Workshop workshop;
  const std::string in = workshop.file("in");
  const std::string out = workshop.file("out");
  if (const double highest = peak(clip); highest > 0) amplify(clip, working_level / highest);
  clip.resize(clip.size() + frames_in(ring_out));
  write_raw(clip, in);
  // The high-pass takes out any offset, and rumble that would use up headroom unheard.
  expect_no_warning(
      workshop.run({repeatable_sox, raw_file(in, 2), raw_file(out, 2), effects, {"highpass", "35"}}));
  return read_raw<Frame>(out);
}

}  // namespace tessaryn::audio
