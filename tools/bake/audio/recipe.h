// A sound effect as its .sfx file describes it: layers that sox generates, each bent, enveloped and placed
// in time, then mixed. docs/sound.md explains the format.
#pragma once

#include <istream>
#include <vector>

#include "clip.h"
#include "programs.h"

namespace tessaryn::audio {

// Times are seconds, pitches semitones.
struct Layer {
  double length = 0;
  double at = 0;
  double gain = 0;  // dB
  double pan = 0;   // -1 is left, 1 right

  double attack = 0.002;
  double hold = 0;
  double curve = 3;  // of the decay: 1 is a straight line, more falls sooner

  std::vector<double> glide{0};  // pitches spread evenly over the length
  double vibrato_rate = 0;
  double vibrato_depth = 0;
  double crackle = 0;  // random jumps of level a second

  std::vector<double> notes{0};  // the layer sounds once at each
  double every = 0;

  Words generator;
  Words effects;
};

struct Recipe {
  double loudness = -20;
  std::vector<Layer> layers;
  Words finish;
};

// Throws, naming the line, on anything that it does not understand.
Recipe parse_recipe(std::istream& text);

Clip render(const Recipe& recipe);

}  // namespace tessaryn::audio
