// Turns the art in assets/ into what the game needs. It runs from the project's root; see docs/art.md.
#include <fstream>
#include <iostream>
#include <iterator>

#include "bake/atlases.h"
#include "bake/files.h"
#include "bake/sheet.h"
#include "bake/tables.h"
#include "bake/values.h"
#include "platform/atlas.h"

namespace tessaryn::bake {
namespace {

// Reads the command line, picks one of five jobs and reports failure. main turns the arguments
// into strings, run matches the command, and the job does its work or throws. A standard exception
// ends in main as a message on stderr and exit status 1; the usage text travels the same way.
// Contact sheets, of single files or of whole sets, go through save_sheet, which lets the sprites
// borrow from the kit before they are drawn.
constexpr auto usage =
    R"(usage: bake preview SPRITE.svg... -o SHEET.png [--frames 0,3] [--zoom 2] [--no-guides]
       bake sheets FOLDER           a contact sheet for each set
       bake tables FOLDER           the C++ tables
       bake pictures FOLDER CACHE   the atlases
       bake pages ATLAS             where each page's frame lies: scale, offset, length)";

using Arguments = std::span<const std::string>;

void save_sheet(std::span<SpriteSource> sprites, const SheetOptions& options, const Path& file) {
  const Kit kit(kit_folder);
  for (SpriteSource& sprite : sprites) sprite.borrow_from(kit);
  draw_sheet(sprites, options).save_png(file);
}

void preview(Arguments arguments) {
  std::vector<SpriteSource> sprites;
  SheetOptions options;
  Path output;
  for (auto word = arguments.begin(); word != arguments.end(); ++word) {
    // An option in last place has no value. It then falls through to the test for a leading '-'
    // and ends in the usage text.
    const bool has_value = word + 1 != arguments.end();
    if (*word == "-o" && has_value) output = *++word;
    else if (*word == "--zoom" && has_value) options.zoom = std::atof((++word)->c_str());
    else if (*word == "--frames" && has_value) {
      for (double frame : numbers_in(*++word)) options.frames.push_back(static_cast<int>(frame));
    } else if (*word == "--no-guides") options.guides = false;
    else if (word->starts_with('-')) throw std::runtime_error(usage);
    else sprites.emplace_back(*word);
  }
  // atof gives 0 for text that is not a number, so `--zoom big` is caught here too.
  if (sprites.empty() || output.empty() || options.zoom <= 0) throw std::runtime_error(usage);
  save_sheet(sprites, options, output);
}

// The pages' frames close the file, one after another from the largest level down; a test that damages
// the page of one size finds its bytes here.
void list_pages(const Path& file) {
  std::ifstream stream(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
  // The buffer iterator does not mark the stream when it reaches the end, so a file read to its
  // end passes and one that could not be opened does not.
  if (!stream) throw FileError(file, "cannot be read");
  const Atlas atlas = working_on(file, [&] { return decode_atlas(bytes); });
  // Steps back over all the pages to find the first, then forward again to print. In a file of
  // 1000 bytes with pages of 300 and 100, the first begins at 600 and the second at 900.
  std::size_t offset = bytes.size();
  for (const AtlasLevel& level : atlas) {
    for (const AtlasPage& page : level.pages) offset -= page.compressed.size();
  }
  for (const AtlasLevel& level : atlas) {
    for (const AtlasPage& page : level.pages) {
      std::cout << level.scale << ' ' << offset << ' ' << page.compressed.size() << '\n';
      offset += page.compressed.size();
    }
  }
}

// The preview checks its own words, since it takes any number of them. The other commands want an
// exact count, so a missing or extra word leads to the usage text.
void run(Arguments words) {
  const std::string command = words.empty() ? "" : words[0];
  if (command == "preview") {
    preview(words.subspan(1));
  } else if (command == "sheets" && words.size() == 2) {
    Sources sources;
    for (auto& [set, sprites] : sources.sets) save_sheet(sprites, {}, Path(words[1]) / (set + ".png"));
  } else if (command == "tables" && words.size() == 2) {
    write_tables(Sources(), words[1]);
  } else if (command == "pictures" && words.size() == 3) {
    Sources sources;
    write_atlases(sources, words[1], words[2]);
  } else if (command == "pages" && words.size() == 2) {
    list_pages(words[1]);
  } else {
    throw std::runtime_error(usage);
  }
}

}  // namespace
}  // namespace tessaryn::bake

int main(int count, char** arguments) {
  try {
    // Leaves out the program's name. The temporary vector lives until run returns, so spans into
    // it hold for the whole job.
    tessaryn::bake::run(std::vector<std::string>(arguments + 1, arguments + count));
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
