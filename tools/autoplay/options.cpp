/*
 * Turns the command line into Options, throwing std::invalid_argument for words it cannot use. The
 * save file and the renderer are settled after the loop, when all the words have been read.
 */
#include "autoplay/options.h"

#include <charconv>

#include "harness/player/saves.h"

namespace tessaryn {
namespace {

int count(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The whole text must be a number from 0 up: "12a" stops early, "-3" is negative, and an empty
  // or too large one gives an error.
  if (error != std::errc{} || end != text.end() || number < 0) {
    throw std::invalid_argument("not a count: " + std::string(text));
  }
  return number;
}

Vec2 display_size(std::string_view text) {
  const auto cross = text.find('x');
  if (cross == text.npos) throw std::invalid_argument("not a display size: " + std::string(text));
  // "1024x768" is split at the first x; a missing half fails in count.
  const Vec2 size{1.0 * count(text.substr(0, cross)), 1.0 * count(text.substr(cross + 1))};
  if (size.x == 0 || size.y == 0) throw std::invalid_argument("an empty display");
  return size;
}

SaveValues save_file(std::string_view kind, std::uint64_t seed) {
  if (kind == "rich") return rich_save(seed);
  if (kind == "mangled") return mangled_save(seed);
  if (kind == "empty") return {};
  throw std::invalid_argument("not a kind of save file: " + std::string(kind));
}

}  // namespace

Options parse_options(std::span<char*> words) {
  Options options;
  std::string_view save = "empty";
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string name = words[i];
    const auto value = [&]() -> std::string_view {
      // Moves the loop's own index, so the value is not read again as an option. The next word is
      // taken whatever it looks like, even with leading dashes.
      if (++i == words.size()) throw std::invalid_argument(name + " needs a value");
      return words[i];
    };
    if (name == "--display") options.rig.display = display_size(value());
    else if (name == "--seed") options.rig.seed = count(value());
    else if (name == "--save") save = value();
    else if (name == "--shots") options.shots = value();
    else if (name == "--until-wave") options.until_wave = count(value());
    else if (name == "--keep-alive") options.keep_alive = true;
    else if (name == "--battles") options.battles = count(value());
    else if (name == "--monkey") options.monkey_steps = count(value());
    else throw std::invalid_argument("unknown option: " + name);
  }
  // Built only now because the seed may follow: "--save rich --seed 5" must equal the reverse
  // order.
  options.rig.save = save_file(save, options.rig.seed);
  options.rig.real_renderer = !options.shots.empty();
  options.rig.real_adverts = true;
  return options;
}

}  // namespace tessaryn
