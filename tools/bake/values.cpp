/*
 * Takes attribute texts apart into numbers and the words around them, and puts them together again
 * with new numbers. Blending first tries both texts as colours, then as words that switch, and
 * only then goes number by number. Sums go straight to the numbers. What number_text writes can be
 * read again by numbers_in.
 */
#include "bake/values.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace tessaryn::bake {
namespace {

constexpr std::string_view blanks = " \t\r\n";

// A text taken apart: words[0], numbers[0], words[1], ... and a last word.
struct Tokens {
  // Starts with one empty word and gains another with each number, so there is always one word
  // more than there are numbers.
  std::vector<std::string> words{""};
  std::vector<double> numbers;
};

// "translate(10 -5)" gives the words "translate(", " " and ")" and the numbers 10 and -5.
// from_chars also accepts "inf" and "nan", so the check for finite keeps such letters in the
// words.
Tokens tokens_of(std::string_view text) {
  Tokens tokens;
  for (const char *at = text.data(), *end = at + text.size(); at < end;) {
    double number = 0;
    const auto [after, error] = std::from_chars(at, end, number);
    if (error == std::errc{} && std::isfinite(number)) {
      tokens.numbers.push_back(number);
      tokens.words.emplace_back();
      at = after;
    } else {
      tokens.words.back() += *at++;
    }
  }
  return tokens;
}

std::optional<std::string> six_digit_colour(std::string_view text) {
  if (!text.starts_with('#') || text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) return {};
  // Three digits are doubled: "#f80" becomes "ff8800".
  if (text.size() == 4) return std::string{text[1], text[1], text[2], text[2], text[3], text[3]};
  if (text.size() == 7) return std::string(text.substr(1));
  return {};
}

std::string blend_colours(const std::string& from, const std::string& to, double fraction) {
  const auto channel = [&](int n) {
    const auto of = [n](const std::string& colour) {
      return std::stoi(colour.substr(2 * n, 2), nullptr, 16);
    };
    // Black to white at 0.5 is 127.5 in each channel, which rounds to 128 and gives "#808080".
    return static_cast<unsigned char>(std::lround(std::lerp(of(from), of(to), fraction)));
  };
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(0), channel(1), channel(2));
  return text;
}

// A '#' settles it even where digits follow, as the 2 in "url(#glow2)" belongs to a name and must
// not be blended.
bool is_word(std::string_view text) { return text.find('#') != text.npos || numbers_in(text).empty(); }

// The words come from `a`; of `b` only the numbers count. "translate(10 5)" and "1 2" add up to
// "translate(11 7)".
template <class Combine>
std::string combine_numbers(std::string_view a, std::string_view b, Combine combine) {
  const Tokens first = tokens_of(a);
  const std::vector<double> second = numbers_in(b);
  if (first.numbers.size() != second.size()) {
    throw std::runtime_error("animated values differ in their count of numbers (" +
                             std::to_string(first.numbers.size()) + " and " + std::to_string(second.size()) +
                             "): " + std::string(a.substr(0, 40)));
  }
  std::string text = first.words[0];
  for (std::size_t i = 0; i < second.size(); ++i) {
    // Numbers can stand together without a blank, as in "1-2". Adding "0 5" gives 1 and 3, which
    // would run together as "13".
    if (i > 0 && first.words[i].empty()) text += ' ';
    text += number_text(combine(first.numbers[i], second[i])) + first.words[i + 1];
  }
  return text;
}

}  // namespace

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, text.find(separator));
    // The last piece has no separator after it, hence the min: remove_prefix must not go past the
    // end.
    text.remove_prefix(std::min(text.size(), piece.size() + 1));
    const auto first = piece.find_first_not_of(blanks);
    if (first != piece.npos)
      pieces.emplace_back(piece.substr(first, piece.find_last_not_of(blanks) + 1 - first));
  }
  return pieces;
}

std::vector<double> numbers_in(std::string_view text) { return tokens_of(text).numbers; }

std::string number_text(double number) {
  char text[32];
  // Rounds to four decimals, then %.10g drops the trailing zeros. Adding 0.0 turns a negative zero
  // into a plain one, so -0.00001 is written "0" and not "-0".
  std::snprintf(text, sizeof text, "%.10g", std::round(number * 1e4) / 1e4 + 0.0);
  return text;
}

std::string blend(std::string_view from, std::string_view to, double fraction) {
  const auto from_colour = six_digit_colour(from);
  const auto to_colour = six_digit_colour(to);
  if (from_colour && to_colour) return blend_colours(*from_colour, *to_colour, fraction);
  // At exactly 0.5 the second word already holds. A colour paired with a name, such as "#f00" and
  // "red", ends up here as well.
  if (is_word(from) || is_word(to)) return std::string(fraction < 0.5 ? from : to);
  return combine_numbers(from, to, [=](double a, double b) { return std::lerp(a, b, fraction); });
}

std::string sum(std::string_view a, std::string_view b) {
  return combine_numbers(a, b, [](double x, double y) { return x + y; });
}

}  // namespace tessaryn::bake
