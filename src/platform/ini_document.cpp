#include "platform/ini_document.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace tessaryn {
namespace {

constexpr std::string_view byte_order_mark = "\xef\xbb\xbf";
constexpr std::string_view blanks = " \t";
constexpr std::string_view line_ends = "\r\n";

std::size_t skip_blanks(std::string_view text, std::size_t from, std::size_t to) {
  while (from < to && blanks.find(text[from]) != std::string_view::npos) ++from;
  return from;
}

std::size_t drop_blanks(std::string_view text, std::size_t from, std::size_t to) {
  while (to > from && blanks.find(text[to - 1]) != std::string_view::npos) --to;
  return to;
}

// A value ends where a comment begins after a blank: "Coins=500 ; from the fair".
std::size_t value_end(std::string_view text, std::size_t begin, std::size_t end) {
  for (std::size_t at = begin; at < end; ++at) {
    const bool after_blank = at == begin || text[at - 1] == ' ' || text[at - 1] == '\t';
    if ((text[at] == ';' || text[at] == '#') && after_blank) return drop_blanks(text, begin, at);
  }
  return end;
}

char fold(char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

bool same_name(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, fold, fold); }

// Of a name without regard to case, going on from the hash of what it stands in.
std::uint64_t hash_of(std::string_view name, std::uint64_t within = 14695981039346656037u) {
  std::uint64_t hash = (within ^ 0xff) * 1099511628211u;
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(fold(c))) * 1099511628211u;
  return hash;
}

// The part of a file before its first heading.
const std::uint64_t no_section = hash_of("");

}  // namespace

IniDocument::IniDocument(std::string text) : text_(std::move(text)) {
  if (const std::size_t first_end = text_.find_first_of(line_ends); first_end != std::string::npos) {
    const bool crlf = text_.compare(first_end, 2, "\r\n") == 0;
    line_end_ = crlf ? "\r\n" : text_[first_end] == '\r' ? "\r" : "\n";
  }
  // Counted first, so that the marks of a large file are held once, at their size.
  std::size_t heading_count = 0, key_count = 0;
  for (Place begin = 0; begin < text_.size();) {
    const Line line = line_at(begin);
    heading_count += line.is_heading();
    key_count += !line.key.empty();
    begin = line.next;
  }
  headings_.reserve(heading_count);
  keys_.reserve(key_count);

  std::uint64_t section = no_section;
  Place heading = nowhere;
  for (Place begin = 0; begin < text_.size();) {
    const Line line = line_at(begin);
    if (line.is_heading()) {
      section = hash_of(line.heading);
      heading = begin;
      headings_.push_back({.hash = section, .line = begin});
    } else if (!line.key.empty()) {
      keys_.push_back({.hash = hash_of(line.key, section), .line = begin, .heading = heading});
    }
    has_content_ |= !line.blank;
    begin = line.next;
  }
  std::ranges::sort(headings_);
  std::ranges::sort(keys_);
}

IniDocument::Line IniDocument::line_at(Place begin) const {
  const std::string_view text = text_;
  Line line{.begin = begin};
  const std::size_t end = std::min(text.find_first_of(line_ends, begin), text.size());
  line.end = static_cast<Place>(end);
  line.next = static_cast<Place>(end + (text.compare(end, 2, "\r\n") == 0 ? 2 : end < text.size() ? 1 : 0));

  std::size_t first = begin == 0 && text.starts_with(byte_order_mark) ? byte_order_mark.size() : 0;
  first = skip_blanks(text, begin + first, end);
  const std::size_t last = drop_blanks(text, first, end);
  const std::string_view content = text.substr(first, last - first);
  line.blank = content.empty();

  if (content.starts_with('[') && content.find(']') != std::string_view::npos) {
    const std::size_t close = first + content.find(']');
    const std::size_t name_begin = skip_blanks(text, first + 1, close);
    line.heading = text.substr(name_begin, drop_blanks(text, name_begin, close) - name_begin);
  } else if (!content.starts_with(';') && !content.starts_with('#')) {
    const std::size_t equals = content.find('=');
    if (equals != std::string_view::npos) {
      line.key = text.substr(first, drop_blanks(text, first, first + equals) - first);
      line.value_begin = static_cast<Place>(skip_blanks(text, first + equals + 1, last));
      line.value_end = static_cast<Place>(value_end(text, line.value_begin, last));
    }
  }
  return line;
}

const std::vector<IniDocument::Place>& IniDocument::headings_of(std::string_view section) const {
  // The game asks of one section again and again.
  if (headings_asked_ && headings_asked_->section == section) return headings_asked_->places;
  std::vector<Place> places;
  const auto [first, last] = std::ranges::equal_range(headings_, hash_of(section), {}, &Mark::hash);
  for (auto heading = first; heading != last; ++heading) {
    if (same_name(line_at(heading->line).heading, section)) places.push_back(heading->line);
  }
  if (section.empty()) places.push_back(nowhere);
  headings_asked_ = {std::string(section), std::move(places)};
  return headings_asked_->places;
}

IniDocument::Place IniDocument::line_of(std::string_view section, std::span<const Place> headings,
                                        std::string_view key) const {
  const std::uint64_t hash = hash_of(key, hash_of(section));
  const auto [first, last] = std::ranges::equal_range(keys_, hash, {}, &Mark::hash);
  for (auto candidate = last; candidate != first;) {
    --candidate;
    if (std::ranges::binary_search(headings, candidate->heading) &&
        same_name(line_at(candidate->line).key, key))
      return candidate->line;
  }
  return nowhere;
}

std::optional<std::string_view> IniDocument::value(std::string_view section, std::string_view key) const {
  const Place found = line_of(section, headings_of(section), key);
  if (found == nowhere) return std::nullopt;
  const Line line = line_at(found);
  return std::string_view(text_).substr(line.value_begin, line.value_end - line.value_begin);
}

bool IniDocument::has_section(std::string_view section) const {
  return !section.empty() && !headings_of(section).empty();
}

void IniDocument::visit(std::string_view section,
                        const std::function<void(std::string_view, std::string_view)>& visitor) const {
  const std::vector<Place>& headings = headings_of(section);
  bool inside = section.empty();
  for (Place begin = 0; begin < text_.size();) {
    const Line line = line_at(begin);
    if (line.is_heading()) {
      inside = std::ranges::binary_search(headings, begin);
    } else if (inside && !line.key.empty() && line_of(section, headings, line.key) == begin) {
      visitor(line.key, std::string_view(text_).substr(line.value_begin, line.value_end - line.value_begin));
    }
    begin = line.next;
  }
}

std::string IniDocument::with(std::string_view section, std::span<const Entry> changes) const {
  // Of a key changed twice, the first spelling and the last value count, as they would one after another.
  std::vector<Entry> merged;
  std::unordered_map<std::string, std::size_t> merged_at;
  for (const Entry& change : changes) {
    const auto [at, fresh] = merged_at.try_emplace(folded(change.key), merged.size());
    if (fresh) merged.push_back(change);
    else merged[at->second].value = change.value;
  }

  // Where, how much to take away, and what to put in; in the order of the text, and an added line after
  // the value that it follows.
  struct Edit {
    Place where = 0;
    Place taken = 0;
    std::string put;
  };
  const std::vector<Place>& headings = headings_of(section);
  std::vector<Edit> edits;
  std::vector<const Entry*> added;
  for (const Entry& change : merged) {
    if (const Place found = line_of(section, headings, change.key); found != nowhere) {
      const Line line = line_at(found);
      // A comment that stood right after an empty value would otherwise take the new one into it.
      const bool comment_follows =
          line.value_end < line.end && (text_[line.value_end] == ';' || text_[line.value_end] == '#');
      edits.push_back(
          {line.value_begin, line.value_end - line.value_begin, change.value + (comment_follows ? " " : "")});
    } else {
      added.push_back(&change);
    }
  }
  // Each on a line of its own, with the file's own line end; but a lone CR right before a line feed would
  // make one line end of the two and take a blank line away, so there it is a CRLF.
  const auto lines_of = [&](Place where) {
    const bool joins = line_end_ == "\r" && where < text_.size() && text_[where] == '\n';
    std::string lines;
    for (const Entry* change : added)
      lines.append(change->key).append("=").append(change->value).append(joins ? "\r\n" : line_end_);
    return lines;
  };
  if (!added.empty()) {
    // After the last line of the section that is not blank, which may be its heading.
    std::optional<Line> last;
    for (const Place heading : headings) {
      if (heading == nowhere) continue;
      for (Line line = line_at(heading);; line = line_at(line.next)) {
        if (!line.blank) last = line;
        if (line.next >= text_.size() || line_at(line.next).is_heading()) break;
      }
    }
    if (last && !section.empty()) {
      const bool ended = last->next > last->end;
      edits.push_back({last->next, 0, (ended ? "" : std::string(line_end_)) + lines_of(last->next)});
    } else {
      const bool ended = text_.empty() || line_ends.find(text_.back()) != std::string_view::npos;
      const std::string heading = std::string(ended ? "" : line_end_) +
                                  std::string(has_content_ ? line_end_ : "") + "[" + std::string(section) +
                                  "]" + std::string(line_end_);
      edits.push_back({static_cast<Place>(text_.size()), 0, heading + lines_of(text_.size())});
    }
  }
  std::ranges::stable_sort(edits, {}, &Edit::where);

  std::string text;
  text.reserve(text_.size() + (edits.empty() ? 0 : edits.back().put.size()) + 64);
  std::size_t copied = 0;
  for (const auto& [where, taken, put] : edits) {
    text.append(text_, copied, where - copied);
    text += put;
    copied = where + taken;
  }
  text.append(text_, copied);
  return text;
}

std::string IniDocument::folded(std::string_view name) {
  std::string result(name);
  std::ranges::transform(result, result.begin(), fold);
  return result;
}

}  // namespace tessaryn
