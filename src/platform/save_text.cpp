/*
 * Turns the bytes of a save file into text and finds any reason not to write a save back into
 * them. decoded() tries UTF-16 by its mark, then zero bytes, then broken UTF-8, and the first that
 * applies gives the reason. holds_a_save() asks the other question, of the parsed document:
 * whether it is the game's to write in.
 */
#include "platform/save_text.h"

#include <algorithm>
#include <optional>

namespace tessaryn {
namespace {

// Six bits go into each following byte, the rest into the first: 0x20ac becomes e2 82 ac. Halves
// of surrogate pairs must be replaced before they get here.
void put_utf8(std::string& text, char32_t code) {
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    text += static_cast<char>(0xc0 | code >> 6);
    text += static_cast<char>(0x80 | (code & 0x3f));
  } else if (code < 0x10000) {
    text += static_cast<char>(0xe0 | code >> 12);
    text += static_cast<char>(0x80 | (code >> 6 & 0x3f));
    text += static_cast<char>(0x80 | (code & 0x3f));
  } else {
    text += static_cast<char>(0xf0 | code >> 18);
    text += static_cast<char>(0x80 | (code >> 12 & 0x3f));
    text += static_cast<char>(0x80 | (code >> 6 & 0x3f));
    text += static_cast<char>(0x80 | (code & 0x3f));
  }
}

// Text that starts with a byte order mark of UTF-16, as UTF-8.
std::optional<std::string> from_utf16(std::string_view bytes) {
  const bool little_end = bytes.starts_with("\xff\xfe");
  if (!little_end && !bytes.starts_with("\xfe\xff")) return std::nullopt;
  const auto unit = [&](std::size_t at) -> char32_t {
    const auto low = static_cast<unsigned char>(bytes[at + (little_end ? 0 : 1)]);
    const auto high = static_cast<unsigned char>(bytes[at + (little_end ? 1 : 0)]);
    return high << 8 | low;
  };
  std::string text;
  text.reserve(bytes.size() / 2);
  // Starts behind the mark; an odd byte at the end is dropped.
  for (std::size_t at = 2; at + 1 < bytes.size(); at += 2) {
    char32_t code = unit(at);
    if (code >= 0xd800 && code < 0xdc00 && at + 3 < bytes.size() && unit(at + 2) >= 0xdc00 &&
        unit(at + 2) < 0xe000) {
      // A pair of surrogates makes one character: d83d de00 gives 0x10000 + 0xf400 + 0x200 =
      // 0x1f600.
      code = 0x10000 + ((code - 0xd800) << 10) + (unit(at + 2) - 0xdc00);
      at += 2;
    } else if (code >= 0xd800 && code < 0xe000) {
      // A half without its partner would make invalid UTF-8, so the replacement character stands
      // in for it.
      code = 0xfffd;
    }
    put_utf8(text, code);
  }
  return text;
}

bool blank(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

}  // namespace

SaveText decoded(std::string bytes) {
  // Must come before the search for zero bytes, since plain Latin text in UTF-16 is full of them.
  if (auto text = from_utf16(bytes)) return {std::move(*text), "is written in UTF-16"};
  if (bytes.find('\0') != std::string::npos) {
    // A line is read up to the first of them.
    std::ranges::replace(bytes, '\0', '\n');
    return {std::move(bytes), "holds zero bytes"};
  }
  if (!plain_text(bytes)) return {std::move(bytes), "is not UTF-8 text"};
  return {std::move(bytes), ""};
}

bool plain_text(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
      if ((lead < 0x20 && lead != '\t' && lead != '\n' && lead != '\r') || lead == 0x7f) return false;
      ++at;
      continue;
    }
    // No character begins with 0xc0, 0xc1 or 0xf5 and above, nor with a byte that only follows.
    const int length = lead >= 0xf0 && lead < 0xf5   ? 4
                       : lead >= 0xe0 && lead < 0xf0 ? 3
                       : lead >= 0xc2 && lead < 0xe0 ? 2
                                                     : 0;
    if (length == 0 || at + length > text.size()) return false;
    // Keeps the lead byte's own bits: five, four or three for lengths of 2, 3 and 4.
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next & 0xc0) != 0x80) return false;
      code = code << 6 | (next & 0x3f);
    }
    // Indexed by length, this refuses characters written longer than needed: e0 80 80 gives 0,
    // below 0x800.
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10ffff || (code >= 0xd800 && code < 0xe000)) return false;
    at += length;
  }
  return true;
}

bool holds_a_save(const IniDocument& document, std::string_view section) {
  return blank(document.text()) || document.has_section(section);
}

}  // namespace tessaryn
