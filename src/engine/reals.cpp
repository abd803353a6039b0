/*
 * Writes a number with at most two decimals, or three significant digits from 1e12 on.
 */
#include "engine/reals.h"

#include <array>
#include <charconv>

namespace tessaryn {

std::string number_text(double value) {
  constexpr double longest_written_out = 1e12;
  std::array<char, 32> digits{};
  char* const first = digits.data();
  char* const last = first + digits.size();
  // Negated so that NaN comes here too.
  if (!(std::abs(value) < longest_written_out)) {
    return {first, std::to_chars(first, last, value, std::chars_format::general, 3).ptr};
  }
  const double to_hundredths = rounded(value * 100) / 100;
  // Without a precision, to_chars writes no needless zeros: 2.499 gives "2.5".
  return {first, std::to_chars(first, last, to_hundredths, std::chars_format::fixed).ptr};
}

}  // namespace tessaryn
