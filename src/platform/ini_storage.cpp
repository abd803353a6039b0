#include "platform/ini_storage.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/complaints.h"

namespace tessaryn {
namespace {

// Far larger than any save the game writes, which is a few kilobytes.
constexpr std::size_t largest_save = 8 << 20;
// Numbers below this are written out in full.
constexpr double plainly_written = 1e15;

std::optional<double> number_in(std::string_view text) {
  if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"'))
    text = text.substr(1, text.size() - 2);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc{} || end != text.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

// The shortest text that reads back as the same number.
std::string text_of(double number) {
  char text[400];
  const auto format =
      std::abs(number) < plainly_written ? std::chars_format::fixed : std::chars_format::general;
  return {text, std::to_chars(std::begin(text), std::end(text), number, format).ptr};
}

std::filesystem::path home_folder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_dir : ".";
}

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
  for (std::size_t at = 2; at + 1 < bytes.size(); at += 2) {
    char32_t code = unit(at);
    if (code >= 0xd800 && code < 0xdc00 && at + 3 < bytes.size() && unit(at + 2) >= 0xdc00 &&
        unit(at + 2) < 0xe000) {
      code = 0x10000 + ((code - 0xd800) << 10) + (unit(at + 2) - 0xdc00);
      at += 2;
    } else if (code >= 0xd800 && code < 0xe000) {
      code = 0xfffd;
    }
    put_utf8(text, code);
  }
  return text;
}

// UTF-8 with no control characters but tabs and line ends: what a save can carry as it is.
bool plain_text(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
      if ((lead < 0x20 && lead != '\t' && lead != '\n' && lead != '\r') || lead == 0x7f) return false;
      ++at;
      continue;
    }
    const int length = lead >= 0xf0 && lead < 0xf5   ? 4
                       : lead >= 0xe0                ? 3
                       : lead >= 0xc2 && lead < 0xe0 ? 2
                                                     : 0;
    if (length == 0 || at + length > text.size()) return false;
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next & 0xc0) != 0x80) return false;
      code = code << 6 | (next & 0x3f);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10ffff || (code >= 0xd800 && code < 0xe000)) return false;
    at += length;
  }
  return true;
}

bool blank(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

}  // namespace

std::filesystem::path save_file_path(std::string_view app_folder, std::string_view file_name) {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  const bool usable = data_home && data_home[0] == '/';
  return (usable ? data_home : home_folder() / ".local/share") / app_folder / file_name;
}

std::optional<double> IniStorage::read(std::string_view section, std::string_view key) const {
  const Loaded& loaded = current();
  if (!loaded.failure.empty()) read_blind_.insert(address(section, key));
  const auto value = loaded.document.value(section, key);
  return value ? number_in(*value) : std::nullopt;
}

void IniStorage::write(std::string_view section, std::span<const SavedValue> values) {
  const Loaded& before = current(true);
  if (!before.failure.empty()) return refuse("not saving, so as to keep the unreadable " + location());

  std::vector<IniDocument::Entry> changes;
  for (const auto& [key, value] : values) {
    // A value that the game took for its default while the file could not be read must not replace the
    // one that the file turns out to hold.
    const bool guessed = read_blind_.contains(address(section, key)) && before.document.value(section, key);
    if (guessed && !std::exchange(told_of_guess_, true)) {
      complain("keeping the values that " + location() +
               " holds for what the game could not read of it at first, such as " + key);
    }
    if (std::isfinite(value) && !guessed) changes.push_back({key, text_of(value)});
  }
  IniDocument base = before.document;
  std::optional<FileAttributes> attributes;
  if (!before.unfit.empty()) {
    attributes = FileAttributes::of(file_);
    if (!put_aside()) return;
    // The new file starts from the game's own section as the game read it.
    std::vector<IniDocument::Entry> carried = base.entries(section);
    std::erase_if(carried, [](const auto& entry) { return !plain_text(entry.key + entry.value); });
    base = IniDocument().with(section, carried);
  }
  IniDocument after = base.with(section, changes);
  if (after.text() == before.document.text() && before.unfit.empty()) return;

  try {
    replace_whole_file(file_, after.text(), attributes);
    loaded_ = Loaded{.stamp = FileStamp::of(file_), .document = std::move(after)};
    refused_ = false;
  } catch (const std::system_error& error) {
    refuse("cannot save to " + location() + ": " + error.code().message());
    // A file put aside for a new one that could not be made goes back, so that nothing seems lost.
    if (!before.unfit.empty())
      renameat2(AT_FDCWD, kept_as_.c_str(), AT_FDCWD, file_.c_str(), RENAME_NOREPLACE);
  }
}

bool IniStorage::exists() const {
  std::error_code failure;
  return std::filesystem::exists(file_, failure);
}

IniStorage::IniStorage(std::filesystem::path file)
    : file_(std::move(file)),
      // A large save is read while the window opens, so that the first picture comes no later for it.
      first_look_(std::async(std::launch::async, [this] { return load(FileStamp::of(file_)); })) {}

IniStorage::~IniStorage() {
  if (first_look_.valid()) first_look_.wait();
}

const IniStorage::Loaded& IniStorage::current(bool retry_a_failure) const {
  if (first_look_.valid()) take(first_look_.get());
  const FileStamp stamp = FileStamp::of(file_);
  if (!loaded_ || loaded_->stamp != stamp || (retry_a_failure && !loaded_->failure.empty()))
    take(load(stamp));
  return *loaded_;
}

void IniStorage::take(Loaded fresh) const {
  const bool told = loaded_ && loaded_->stamp == fresh.stamp && loaded_->failure == fresh.failure &&
                    loaded_->unfit == fresh.unfit;
  if (!told && !fresh.failure.empty())
    complain("cannot read " + location() + " (" + fresh.failure +
             "); playing from the start, and saving nothing into it until it can be read");
  if (!told && !fresh.unfit.empty()) {
    kept_as_ = free_name_beside();
    complain("cannot save into " + location() + ", which " + fresh.unfit +
             "; playing on from what could be read of it, and keeping it whole as " + kept_as_.string() +
             " at the next save");
  }
  loaded_ = std::move(fresh);
}

IniStorage::Loaded IniStorage::load(const FileStamp& stamp) const {
  Loaded loaded{.stamp = stamp};
  WholeFile whole;
  try {
    whole = read_whole_file(file_, largest_save);
  } catch (const std::system_error& error) {
    loaded.failure = error.code().message();
    return loaded;
  }
  if (whole.kind == WholeFile::Kind::not_a_file) loaded.unfit = "is not an ordinary file";
  if (whole.kind == WholeFile::Kind::missing || whole.kind == WholeFile::Kind::not_a_file) return loaded;

  if (auto text = from_utf16(whole.bytes)) {
    loaded.unfit = "is written in UTF-16";
    whole.bytes = std::move(*text);
  } else if (whole.bytes.find('\0') != std::string::npos) {
    loaded.unfit = "holds zero bytes";
    // A line is read up to the first of them.
    std::ranges::replace(whole.bytes, '\0', '\n');
  } else if (!plain_text(whole.bytes)) {
    loaded.unfit = "is not UTF-8 text";
  }
  // Of a file that large only its beginning has been read.
  if (whole.kind == WholeFile::Kind::too_large) loaded.unfit = "is far larger than any save file";
  loaded.document = IniDocument(std::move(whole.bytes));
  if (loaded.unfit.empty() && !blank(loaded.document.text()) && !loaded.document.has_section("Progress"))
    loaded.unfit = "is not a save file";
  return loaded;
}

bool IniStorage::put_aside() {
  for (int attempt = 0; attempt < 1000; ++attempt) {
    if (renameat2(AT_FDCWD, file_.c_str(), AT_FDCWD, kept_as_.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EEXIST) break;
    const auto taken = kept_as_;
    kept_as_ = free_name_beside();
    complain(taken.string() + " is taken; keeping " + location() + " as " + kept_as_.string() + " instead");
  }
  refuse("not saving, as " + location() + " cannot be kept whole as " + kept_as_.string() + ": " +
         std::strerror(errno));
  return false;
}

void IniStorage::refuse(std::string_view why) {
  // Said once, until a save goes through again.
  if (!std::exchange(refused_, true)) complain(why);
}

std::string IniStorage::address(std::string_view section, std::string_view key) {
  return IniDocument::folded(std::string(section) + '\n' + std::string(key));
}

std::filesystem::path IniStorage::free_name_beside() const {
  for (int number = 1;; ++number) {
    std::filesystem::path name = file_.string() + (number == 1 ? ".kept" : ".kept-" + std::to_string(number));
    std::error_code failure;
    if (!std::filesystem::exists(std::filesystem::symlink_status(name, failure))) return name;
  }
}

}  // namespace tessaryn
