// The text of an INI file, kept byte for byte. It finds a key's value as the game reads it and changes
// values in place, so that everything else the file holds (comments, other sections, unknown keys, lines
// that are no key at all, duplicates, blank lines, CRLF line ends) comes through a save unchanged.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tessaryn {

class IniDocument {
 public:
  struct Entry {
    std::string key;
    std::string value;
  };

  IniDocument() = default;
  explicit IniDocument(std::string text);

  const std::string& text() const { return text_; }

  // A name as it is matched: ASCII letters in lower case.
  static std::string folded(std::string_view name);

  // Section and key are matched without regard to case; of a key given twice, the last counts.
  std::optional<std::string_view> value(std::string_view section, std::string_view key) const;
  bool has_section(std::string_view section) const;
  // The keys of a section with the values that count, in the order in which they first stand.
  std::vector<Entry> entries(std::string_view section) const;

  // Changes the values of the keys that are there and adds the others at the end of the section, which
  // is added at the end of the file if it is missing.
  IniDocument with(std::string_view section, std::span<const Entry> changes) const;

 private:
  // Places in the text; a save file is never near 4 GB. Small, as a file may have a great many lines.
  using Place = std::uint32_t;

  struct Line {
    Place begin = 0;
    Place end = 0;      // where its line end starts
    Place next = 0;     // where the next line starts
    Place section = 0;  // its number
    // Where key and value stand, on a key's line; the key is empty on any other.
    Place key_begin = 0, key_end = 0;
    Place value_begin = 0, value_end = 0;
  };

  static constexpr std::size_t no_line = -1;

  // The line of the key that counts, or no_line.
  std::size_t line_of(std::string_view section, std::string_view key) const;
  std::string_view key_of(const Line& line) const;
  std::string_view line_end() const;

  std::string text_;
  std::vector<Line> lines_;
  // Folded section names, numbered in the order in which they first stand; the part before any heading
  // is "".
  std::unordered_map<std::string, std::size_t> section_numbers_;
  // A hash of section and key beside the key's line, sorted.
  std::vector<std::pair<std::uint64_t, std::size_t>> keys_;
  // For each section, the last line of it that is not blank, or no_line.
  std::vector<std::size_t> last_line_;
};

}  // namespace tessaryn
