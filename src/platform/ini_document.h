// The text of an INI file, kept byte for byte. It finds a key's value as the game reads it and changes
// values in place, so that everything else the file holds (comments, other sections, unknown keys, lines
// that are no key at all, duplicates, blank lines, any kind of line end) comes through a save unchanged.
//
// A line ends at LF, CRLF or a lone CR, as editors old and new write them. Beside the text it keeps only
// where the headings and keys stand, so that a file of blank lines costs no more than its bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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
  // Each key of a section with the value that counts, in the order of the lines where they count.
  void visit(std::string_view section,
             const std::function<void(std::string_view key, std::string_view value)>& visitor) const;

  // The text with the values of the keys that are there changed, and the others added as lines of their
  // own at the end of the section, which is added at the end of the file if it is missing. It is the
  // text that the same changes would give one after another.
  std::string with(std::string_view section, std::span<const Entry> changes) const;

 private:
  // Places in the text; a save file is never near 4 GB.
  using Place = std::uint32_t;
  static constexpr Place nowhere = -1;

  // What one line holds, found again from where it begins whenever it is needed.
  struct Line {
    Place begin = 0;
    Place end = 0;   // where its line end starts
    Place next = 0;  // where the next line starts
    bool blank = true;
    // On a heading, the section's name, which may be empty but points into the text; on a key's line,
    // the key and its value.
    std::string_view heading;
    std::string_view key;
    Place value_begin = 0, value_end = 0;

    bool is_heading() const { return heading.data() != nullptr; }
  };
  // A heading or a key's line, by a hash of its name.
  struct Mark {
    std::uint64_t hash = 0;
    Place line = 0;
    Place heading = nowhere;  // of a key: where the heading of its section begins
    auto operator<=>(const Mark&) const = default;
  };

  Line line_at(Place begin) const;
  // Where the headings of a section stand, in order, each checked once, as a heading line may be long;
  // nowhere stands for the part before the first heading. Good until another section is asked of.
  const std::vector<Place>& headings_of(std::string_view section) const;
  // The line of the key that counts, or nowhere.
  Place line_of(std::string_view section, std::span<const Place> headings, std::string_view key) const;

  std::string text_;
  std::vector<Mark> headings_;  // sorted
  std::vector<Mark> keys_;      // sorted
  bool has_content_ = false;    // a line that is not blank
  std::string_view line_end_ = "\n";
  struct Headings {
    std::string section;
    std::vector<Place> places;
  };
  mutable std::optional<Headings> headings_asked_;
};

}  // namespace tessaryn
