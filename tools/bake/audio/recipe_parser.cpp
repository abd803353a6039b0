/*
 * Reads a sound effect's text line by line into a Recipe. The first word of a line decides how the
 * rest is read, and blank lines and those starting with # are skipped. Layers add up in the order
 * given, while a later loudness or finish replaces an earlier one. The helpers throw without
 * knowing where they are; parse_recipe catches that and puts the line number in front.
 */
#include <charconv>
#include <map>
#include <sstream>

#include "recipe.h"

namespace tessaryn::audio {
namespace {

const std::map<std::string, double Layer::*> plain_options{
    {"at", &Layer::at},           {"gain", &Layer::gain},   {"pan", &Layer::pan},
    {"attack", &Layer::attack},   {"hold", &Layer::hold},   {"curve", &Layer::curve},
    {"crackle", &Layer::crackle}, {"every", &Layer::every},
};

// The text up to the next `separator`; empty when nothing is left.
std::string next_field(std::istream& in, char separator) {
  std::string field;
  std::getline(in, field, separator);
  return field;
}

double number(const std::string& word) {
  double value = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  // The whole word has to be used up, so "3dB" is refused and not read as 3. An empty word fails
  // as well.
  if (error != std::errc() || stop != end) throw std::runtime_error("'" + word + "' is not a number");
  return value;
}

std::string next_word(std::istream& in) {
  std::string word;
  if (!(in >> word)) throw std::runtime_error("a value is missing");
  return word;
}

std::vector<double> number_list(const std::string& word) {
  std::istringstream in(word);
  // "0,12" gives two values. After a trailing comma the stream is not yet at its end, so one more,
  // empty field is read and number refuses it.
  std::vector<double> values;
  while (!in.eof()) values.push_back(number(next_field(in, ',')));
  return values;
}

void parse_option(const std::string& option, std::istream& in, Layer& layer) {
  if (const auto plain = plain_options.find(option); plain != plain_options.end()) {
    // The table holds pointers to members, so a new option with a single number needs only an
    // entry there.
    layer.*plain->second = number(next_word(in));
  } else if (option == "glide") {
    layer.glide = number_list(next_word(in));
  } else if (option == "notes") {
    layer.notes = number_list(next_word(in));
  } else if (option == "vibrato") {
    layer.vibrato_rate = number(next_word(in));
    layer.vibrato_depth = number(next_word(in));
  } else {
    throw std::runtime_error("unknown option '" + option + "'");
  }
}

Layer parse_layer(std::istream& line) {
  Layer layer;
  // The line has the form "length options | generator | effects", and these three reads must stay
  // in this order because each uses up its part. Without a second bar the effects are simply
  // empty.
  std::istringstream options(next_field(line, '|'));
  layer.generator = split_words(next_field(line, '|'));
  layer.effects = split_words(next_field(line, '\n'));

  layer.length = number(next_word(options));
  // Each option takes its own values from the stream, so the next word read here is again the name
  // of an option.
  for (std::string option; options >> option;) parse_option(option, options, layer);

  if (layer.generator.empty()) throw std::runtime_error("the layer has no generator");
  if (layer.at < 0 || layer.every < 0 || layer.attack < 0 || layer.hold < 0) {
    throw std::runtime_error("a time is negative");
  }
  // envelope_at divides by the time left for the decay, which must be above zero. This also
  // refuses a length of zero or less, and with the default attack one of 0.002 or less.
  if (layer.attack + layer.hold >= layer.length) throw std::runtime_error("no time is left for the decay");
  return layer;
}

void parse_line(const std::string& text, Recipe& recipe) {
  std::istringstream line(text);
  std::string keyword;
  if (!(line >> keyword) || keyword.starts_with('#')) return;

  if (keyword == "loudness") recipe.loudness = number(next_word(line));
  else if (keyword == "layer") recipe.layers.push_back(parse_layer(line));
  else if (keyword == "finish") recipe.finish = split_words(next_field(line, '\n'));
  else throw std::runtime_error("unknown keyword '" + keyword + "'");
}

}  // namespace

Recipe parse_recipe(std::istream& text) {
  Recipe recipe;
  int line_number = 1;
  for (std::string line; std::getline(text, line); ++line_number) {
    try {
      parse_line(line, recipe);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error("line " + std::to_string(line_number) + ": " + error.what());
    }
  }
  return recipe;
}

}  // namespace tessaryn::audio
