/*
 * Renders short sound recipes from text and checks the result by measurement or by the error
 * message. bake() joins parsing and rendering, so the mistakes tested may come from either stage.
 * Pitch is measured by counting waves, which needs no reference recording.
 */
#include "bake/audio/recipe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <utility>

namespace tessaryn::audio {
namespace {

Clip bake(const std::string& text) {
  std::istringstream in(text);
  return render(parse_recipe(in));
}

TEST(Recipe, PlaysEachNoteAtItsTimeAndPitch) {
  const Clip clip = bake("layer 0.4 hold 0.3 notes 0,12 every 0.5 | sine 500");
  const auto cycles_in_a_tenth = [&](double from) {
    int cycles = 0;
    for (auto i = frames_in(from); i < frames_in(from + 0.1); ++i) {
      // Counts a cycle where the wave rises from below zero to zero or above.
      cycles += clip.at(i).left < 0 && clip.at(i + 1).left >= 0;
    }
    return cycles;
  };
  EXPECT_NEAR(cycles_in_a_tenth(0.1), 50, 1);
  // Note 12 is an octave up, 1000 Hz, and starts at 0.5 seconds. A tenth of a second therefore
  // holds 100 cycles, against 50 for the first note.
  EXPECT_NEAR(cycles_in_a_tenth(0.52), 100, 1);
}

TEST(Recipe, ExplainsItsMistakes) {
  // The comment line counts towards the line number reported. A hold as long as the layer is
  // refused because no time remains for the decay.
  const std::pair<const char*, const char*> cases[] = {
      {"# comment\nvolume 3", "line 2: unknown keyword 'volume'"},
      {"layer 1 gian 3 | sine 440", "unknown option 'gian'"},
      {"layer 1 notes 1,,2 | sine 440", "is not a number"},
      {"layer 1 gain | sine 440", "a value is missing"},
      {"layer 1", "no generator"},
      {"layer 1 at -1 | sine 440", "negative"},
      {"layer 1 hold 1 | sine 440", "decay"},
      {"layer 0.1 | kazoo", "sox failed"},
      {"layer 0.1 | sine 440 | vol 20", "clipped"},
      {"loudness -20", "silent"},
  };
  for (const auto& [text, complaint] : cases) {
    EXPECT_THAT([&] { bake(text); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(complaint)))
        << text;
  }
}

}  // namespace
}  // namespace tessaryn::audio
