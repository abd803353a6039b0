// Bakes one effect recipe (.sfx) or score (.abc) into a WAV file. The build runs it once for each source.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "recipe.h"
#include "score.h"

int main(int argc, char** argv) {
  using namespace tessaryn::audio;

  if (argc != 4) {
    std::cerr << "usage: bake_audio SOURCE SOUND_FONT OUT.wav\n";
    return 2;
  }
  const std::filesystem::path source = argv[1];
  try {
    std::ifstream text(source);
    if (!text) throw std::runtime_error("cannot be read");
    write_wav(source.extension() == ".abc" ? render_score(source, argv[2]) : render(parse_recipe(text)),
              argv[3]);
  } catch (const std::exception& error) {
    std::cerr << source.string() << ": " << error.what() << '\n';
    return 1;
  }
}
