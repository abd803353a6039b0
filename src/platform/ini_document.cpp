#include "platform/ini_document.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace tessaryn {
namespace {

constexpr std::string_view byte_order_mark = "\xef\xbb\xbf";
constexpr std::string_view blanks = " \t\r";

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

// Of a key's name in a section, without regard to case. A file may hold a great many keys, so they are
// found through a sorted list of these rather than a map of strings.
std::uint64_t hash_of(std::size_t section, std::string_view key) {
  std::uint64_t hash = 14695981039346656037u ^ section;
  for (char c : key) hash = (hash ^ static_cast<unsigned char>(fold(c))) * 1099511628211u;
  return hash;
}

}  // namespace

IniDocument::IniDocument(std::string text) : text_(std::move(text)) {
  lines_.reserve(std::ranges::count(text_, '\n') + 1);
  keys_.reserve(lines_.capacity());
  std::size_t section = 0;
  std::string section_name;
  section_numbers_.emplace(section_name, section);
  last_line_.push_back(no_line);
  for (std::size_t begin = 0; begin < text_.size();) {
    const std::size_t line_feed = text_.find('\n', begin);
    Line line{.begin = static_cast<Place>(begin),
              .end = static_cast<Place>(line_feed == std::string::npos ? text_.size() : line_feed),
              .next = static_cast<Place>(line_feed == std::string::npos ? text_.size() : line_feed + 1)};
    if (line.end > begin && text_[line.end - 1] == '\r') --line.end;
    begin = line.next;

    std::size_t first = line.begin == 0 && text_.starts_with(byte_order_mark) ? byte_order_mark.size() : 0;
    first = skip_blanks(text_, line.begin + first, line.end);
    const std::size_t last = drop_blanks(text_, first, line.end);
    const std::string_view content(text_.data() + first, last - first);

    if (content.starts_with('[') && content.find(']') != std::string_view::npos) {
      const std::size_t close = first + content.find(']');
      const std::size_t name_begin = skip_blanks(text_, first + 1, close);
      section_name = folded({text_.data() + name_begin, drop_blanks(text_, name_begin, close) - name_begin});
      section = section_numbers_.try_emplace(section_name, section_numbers_.size()).first->second;
      if (section == last_line_.size()) last_line_.push_back(no_line);
    } else if (!content.starts_with(';') && !content.starts_with('#')) {
      const std::size_t equals = content.find('=');
      if (equals != std::string_view::npos && drop_blanks(text_, first, first + equals) > first) {
        line.key_begin = first;
        line.key_end = drop_blanks(text_, first, first + equals);
        line.value_begin = skip_blanks(text_, first + equals + 1, last);
        line.value_end = value_end(text_, line.value_begin, last);
      }
    }
    line.section = static_cast<Place>(section);
    if (line.key_end > line.key_begin) keys_.emplace_back(hash_of(section, key_of(line)), lines_.size());
    if (!content.empty()) last_line_[section] = lines_.size();
    lines_.push_back(line);
  }
  std::ranges::sort(keys_);
}

std::optional<std::string_view> IniDocument::value(std::string_view section, std::string_view key) const {
  const std::size_t line = line_of(section, key);
  if (line == no_line) return std::nullopt;
  return std::string_view(text_).substr(lines_[line].value_begin,
                                        lines_[line].value_end - lines_[line].value_begin);
}

std::size_t IniDocument::line_of(std::string_view section, std::string_view key) const {
  const auto number = section_numbers_.find(folded(section));
  if (number == section_numbers_.end()) return no_line;
  const std::uint64_t hash = hash_of(number->second, key);
  const auto [first, last] =
      std::ranges::equal_range(keys_, hash, {}, &std::pair<std::uint64_t, std::size_t>::first);
  for (auto candidate = last; candidate != first;) {
    const Line& line = lines_[(--candidate)->second];
    if (line.section == number->second && same_name(key_of(line), key)) return candidate->second;
  }
  return no_line;
}

std::string_view IniDocument::key_of(const Line& line) const {
  return std::string_view(text_).substr(line.key_begin, line.key_end - line.key_begin);
}

bool IniDocument::has_section(std::string_view section) const {
  return !section.empty() && section_numbers_.contains(folded(section));
}

std::vector<IniDocument::Entry> IniDocument::entries(std::string_view section) const {
  std::vector<Entry> result;
  const auto number = section_numbers_.find(folded(section));
  if (number == section_numbers_.end()) return result;
  std::unordered_map<std::string, bool> listed;
  for (const Line& line : lines_) {
    if (line.section != number->second || line.key_end == line.key_begin) continue;
    const std::string key = text_.substr(line.key_begin, line.key_end - line.key_begin);
    if (!std::exchange(listed[folded(key)], true)) result.push_back({key, std::string(*value(section, key))});
  }
  return result;
}

IniDocument IniDocument::with(std::string_view section, std::span<const Entry> changes) const {
  // Where, how much to take away, and what to put in.
  std::vector<std::tuple<std::size_t, std::size_t, std::string>> edits;
  std::string added;
  // Of a key changed twice, the last change counts.
  std::unordered_map<std::string, std::size_t> last_change;
  for (std::size_t n = 0; n < changes.size(); ++n) last_change[folded(changes[n].key)] = n;
  for (std::size_t n = 0; n < changes.size(); ++n) {
    const Entry& change = changes[n];
    if (last_change[folded(change.key)] != n) continue;
    if (const std::size_t found = line_of(section, change.key); found != no_line) {
      const Line& line = lines_[found];
      edits.emplace_back(line.value_begin, line.value_end - line.value_begin, change.value);
    } else {
      added += change.key + "=" + change.value + std::string(line_end());
    }
  }
  if (!added.empty()) {
    const auto number = section_numbers_.find(folded(section));
    if (number != section_numbers_.end() && has_section(section)) {
      const Line& line = lines_[last_line_[number->second]];
      edits.emplace_back(line.next, 0, (line.next == line.end ? std::string(line_end()) : "") + added);
    } else {
      std::string heading = text_.empty() || text_.ends_with('\n') ? "" : std::string(line_end());
      if (std::ranges::any_of(last_line_, [](std::size_t line) { return line != no_line; }))
        heading += line_end();
      edits.emplace_back(text_.size(), 0,
                         heading + "[" + std::string(section) + "]" + std::string(line_end()) + added);
    }
  }
  std::ranges::sort(edits, {}, [](const auto& edit) { return std::get<0>(edit); });

  std::string text;
  text.reserve(text_.size() + added.size() + 64);
  std::size_t copied = 0;
  for (const auto& [where, taken, put] : edits) {
    text.append(text_, copied, where - copied);
    text += put;
    copied = where + taken;
  }
  text.append(text_, copied);
  return IniDocument(std::move(text));
}

std::string IniDocument::folded(std::string_view name) {
  std::string result(name);
  std::ranges::transform(result, result.begin(), fold);
  return result;
}

std::string_view IniDocument::line_end() const {
  return !lines_.empty() && lines_.front().next > lines_.front().end + 1 ? "\r\n" : "\n";
}

}  // namespace tessaryn
