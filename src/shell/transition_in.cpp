/*
 * Picks the track that belongs to the screen just opened and fades it in under the lifting veil.
 */
#include "shell/transition_in.h"

#include "shell/transitions.h"

namespace tessaryn {
namespace {

constexpr double music_fade_ms = 1000;

const Sound* track_of(Screen screen) {
  switch (screen) {
    case Screen::main_menu: return &mu_main_menu;
    case Screen::story1: return &mu_story_b;
    case Screen::story2: return &mu_story_a;
    case Screen::prelevel: return &mu_shop;
    case Screen::level: return &mu_level;
    default: return nullptr;
  }
}

}  // namespace

void o_transition_in::on_create() {
  depth = veil_depth;
  // A screen without a track leaves the audio alone, so the battle's music can play on under the
  // UFO-pedia.
  if (const Sound* music = track_of(game().screen())) audio().start_track(*music, music_fade_ms);
}

}  // namespace tessaryn
