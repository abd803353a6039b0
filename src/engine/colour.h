/*
 * Holds an RGB value of 8 bits a channel, white by default and compared channel by channel, with a
 * few named constants.
 */
#pragma once

#include <cstdint>

namespace tessaryn {

struct Colour {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;

  friend constexpr bool operator==(Colour, Colour) = default;
};

namespace colours {
inline constexpr Colour white{255, 255, 255};
inline constexpr Colour black{0, 0, 0};
inline constexpr Colour grey{128, 128, 128};
inline constexpr Colour red{255, 0, 0};
inline constexpr Colour yellow{255, 255, 0};
}  // namespace colours

}  // namespace tessaryn
