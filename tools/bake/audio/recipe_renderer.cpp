/*
 * Renders a recipe into a finished stereo clip. For each layer, bent_wave has a source synthesised
 * and reads it at a changing speed, the envelope and crackle shape the result once, and mix_note
 * then adds it to the shared mix for every note. The finishing effects and the mastering come last
 * and work on the mix as a whole.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "recipe.h"
#include "sox.h"

namespace tessaryn::audio {
namespace {

// How much of a jump in level is made in one sample; all of it at once would click.
constexpr double crackle_smoothing = 0.04;

double seconds_of(double frames) { return frames / sample_rate; }

// 12 semitones double the speed and -12 halve it.
double speed_of(double semitones) { return std::exp2(semitones / 12); }

// Reads between the samples, and holds the last one beyond the end.
template <typename Sample>
double interpolate(const std::vector<Sample>& samples, double position) {
  const auto index = static_cast<std::size_t>(position);
  // There must be at least one sample, as back() needs one.
  if (index + 1 >= samples.size()) return samples.back();
  return std::lerp(samples[index], samples[index + 1], position - index);
}

double pitch_at(const Layer& layer, double time) {
  // A glide of 0,12,0 over one second is at position 0.5 after 0.25 s, which is 6 semitones; a
  // single pitch holds throughout.
  return interpolate(layer.glide, time / layer.length * (layer.glide.size() - 1)) +
         layer.vibrato_depth * std::sin(2 * std::numbers::pi * layer.vibrato_rate * time);
}

double envelope_at(const Layer& layer, double time) {
  if (time < layer.attack) return std::pow(time / layer.attack, 2);
  const double decay = layer.length - layer.attack - layer.hold;
  // The min keeps the level at 1 during the hold. With a length of 1, an attack of 0.1 and a hold
  // of 0.2, the decay lasts 0.7, and the ratio falls below 1 only after 0.3 s.
  return std::pow(std::min((layer.length - time) / decay, 1.0), layer.curve);
}

// Plays the waveform at a changing speed, like a tape: a tone bends and filtered noise sweeps.
Wave bent_wave(const Layer& layer) {
  // The positions are worked out first because their sum tells how much source is needed: one
  // second at a steady 12 semitones uses up two seconds of it.
  std::vector<double> positions(frames_in(layer.length));
  double position = 0;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    positions[i] = position;
    position += speed_of(pitch_at(layer, seconds_of(i)));
  }

  const Wave source = synthesise(seconds_of(position), layer.generator, layer.effects);
  Wave wave;
  for (const double at : positions) wave.push_back(static_cast<float>(interpolate(source, at)));
  return wave;
}

// Mostly quiet with sudden spikes, like sparks or falling debris.
void add_crackle(Wave& wave, double jumps_a_second) {
  // Seeding with the length gives the same crackle each time the same layer is baked.
  std::minstd_rand random(wave.size());
  const auto chance = [&] { return static_cast<double>(random()) / random.max(); };
  double target = 1;
  double level = 1;
  for (float& sample : wave) {
    // Cubing favours low levels: 0.5 becomes 0.125.
    if (chance() < jumps_a_second / sample_rate) target = std::pow(chance(), 3);
    level = std::lerp(level, target, crackle_smoothing);
    sample *= static_cast<float>(level);
  }
}

void mix_note(Clip& mix, const Layer& layer, const Wave& wave, double pitch, double time) {
  const double speed = speed_of(pitch);
  // Pan -1 to 1 becomes an angle from 0 to 90 degrees, so the power of both sides together stays
  // the same; in the middle each gets about 0.71.
  const double angle = (layer.pan + 1) * std::numbers::pi / 4;
  const double left = gain_of(layer.gain) * std::cos(angle);
  const double right = gain_of(layer.gain) * std::sin(angle);
  const std::size_t start = frames_in(time);
  // Pitch changes the duration too: a note 12 semitones up lasts half as long.
  const auto count = static_cast<std::size_t>(wave.size() / speed);

  // Only ever grows the mix, so a short note cannot cut off an earlier, longer one.
  mix.resize(std::max(mix.size(), start + count));
  for (std::size_t i = 0; i < count; ++i) {
    const double sample = interpolate(wave, i * speed);
    mix[start + i].left += static_cast<float>(sample * left);
    mix[start + i].right += static_cast<float>(sample * right);
  }
}

void mix_layer(Clip& mix, const Layer& layer) {
  Wave wave = bent_wave(layer);
  for (std::size_t i = 0; i < wave.size(); ++i)
    wave[i] *= static_cast<float>(envelope_at(layer, seconds_of(i)));
  if (layer.crackle > 0) add_crackle(wave, layer.crackle);
  for (std::size_t i = 0; i < layer.notes.size(); ++i) {
    // With `every` at 0 all the notes start together, as a chord.
    mix_note(mix, layer, wave, layer.notes[i], layer.at + i * layer.every);
  }
}

}  // namespace

Clip render(const Recipe& recipe) {
  Clip mix;
  for (const Layer& layer : recipe.layers) mix_layer(mix, layer);
  mix = apply_effects(std::move(mix), recipe.finish);
  master_one_shot(mix, recipe.loudness);
  return mix;
}

}  // namespace tessaryn::audio
