// Measures text and lays it out. '#' breaks a line.
#pragma once

#include <functional>
#include <string_view>

#include "engine/assets.h"

namespace tessaryn {

// Which point of a text stands at its position. Each line is aligned across by itself.
struct Align {
  double across = 0;  // 0 left, 0.5 centre, 1 right
  double down = 0;    // 0 top, 0.5 middle, 1 bottom

  friend constexpr bool operator==(Align, Align) = default;
};

namespace align {
inline constexpr Align top_left{0, 0};
inline constexpr Align top{0.5, 0};
inline constexpr Align top_right{1, 0};
inline constexpr Align left{0, 0.5};
inline constexpr Align centre{0.5, 0.5};
inline constexpr Align right{1, 0.5};
inline constexpr Align bottom{0.5, 1};
}  // namespace align

// Of the widest line, at scale 1.
double text_width(const Font& font, std::string_view text);
double text_height(const Font& font, std::string_view text);
// The box of the whole text, relative to its position, at scale 1.
Rect text_bounds(const Font& font, std::string_view text, Align align);

// Calls `place` for every character that leaves ink, with the top left corner of its cell (its advance
// by the line's height) relative to the text's position, at scale 1.
void lay_out(const Font& font, std::string_view text, Align align,
             const std::function<void(char, Vec2)>& place);

// The box of the n-th run of two or more blanks, which a text leaves for a number or an icon;
// measured like `text_bounds`. Empty when the text has no such run.
Rect text_gap(const Font& font, std::string_view text, Align align, int n = 0);

}  // namespace tessaryn
