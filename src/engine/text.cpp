/*
 * Splits a text at its breaks and measures or places it line by line. Placing characters and
 * finding gaps share for_each_placed_line, so a gap's box lines up with the characters around it.
 * Widths are plain sums of the font's advances, and nothing here knows of scale.
 */
#include "engine/text.h"

#include <algorithm>

namespace tessaryn {
namespace {

constexpr char line_break = '#';

// A character outside the font's range is both measured and placed as '?', so the two agree.
char printable(char c) { return c >= Font::first_character && c <= Font::last_character ? c : '?'; }

double advance(const Font& font, char c) { return font.advances[printable(c) - Font::first_character]; }

double line_width(const Font& font, std::string_view line) {
  double width = 0;
  for (char c : line) width += advance(font, c);
  return width;
}

template <class Visit>
void for_each_line(std::string_view text, Visit visit) {
  for (auto end = text.find(line_break); end != text.npos; end = text.find(line_break)) {
    visit(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // What follows the last break is a line even when empty, which matches the + 1 in text_height.
  visit(text);
}

// Visits each line with its top left corner.
template <class Visit>
void for_each_placed_line(const Font& font, std::string_view text, Align align, Visit visit) {
  // Two lines of height 10 aligned to the middle start at -10 and 0.
  double top = -text_height(font, text) * align.down;
  for_each_line(text, [&](std::string_view line) {
    visit(line, Vec2{-line_width(font, line) * align.across, top});
    top += font.line_height;
  });
}

}  // namespace

double text_width(const Font& font, std::string_view text) {
  double widest = 0;
  for_each_line(text, [&](std::string_view line) { widest = std::max(widest, line_width(font, line)); });
  return widest;
}

double text_height(const Font& font, std::string_view text) {
  return font.line_height * static_cast<double>(std::ranges::count(text, line_break) + 1);
}

Rect text_bounds(const Font& font, std::string_view text, Align align) {
  const Vec2 size{text_width(font, text), text_height(font, text)};
  return Rect::at(-size * Vec2{align.across, align.down}, size);
}

void lay_out(const Font& font, std::string_view text, Align align,
             const std::function<void(char, Vec2)>& place) {
  for_each_placed_line(font, text, align, [&](std::string_view line, Vec2 pen) {
    for (char c : line) {
      if (c != ' ') place(printable(c), pen);
      pen.x += advance(font, c);
    }
  });
}

Rect text_gap(const Font& font, std::string_view text, Align align, int n) {
  Rect gap;
  for_each_placed_line(font, text, align, [&](std::string_view line, Vec2 corner) {
    for (auto begin = line.find("  "); begin != line.npos;) {
      // A run that reaches the end of the line has no character after it; npos is cut to the
      // line's size.
      const auto end = std::min(line.find_first_not_of(' ', begin), line.size());
      // n counts on across lines and is negative after the hit, so later runs leave the gap alone.
      if (n-- == 0) {
        gap = Rect::at(corner + Vec2{line_width(font, line.substr(0, begin)), 0},
                       {line_width(font, line.substr(begin, end - begin)), font.line_height});
      }
      begin = line.find("  ", end);
    }
  });
  return gap;
}

}  // namespace tessaryn
