#include "platform/ini_storage.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "platform/complaints.h"
#include "platform/whole_file.h"

namespace tessaryn {
namespace {

// Numbers below this are written out in full.
constexpr double plainly_written = 1e15;

class Ini : public CSimpleIniCaseA {
 public:
  explicit Ini(std::string text) {
    constexpr std::string_view byte_order_mark = "\xef\xbb\xbf";
    if (text.starts_with(byte_order_mark)) text.erase(0, byte_order_mark.size());
    // The parser would stop at a zero byte, and the next write lose all that follows it.
    std::ranges::replace(text, '\0', '\n');
    SetSpaces(false);
    LoadData(text);
  }
};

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

}  // namespace

std::filesystem::path save_file_path(std::string_view app_folder, std::string_view file_name) {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  const bool usable = data_home && data_home[0] == '/';
  return (usable ? data_home : home_folder() / ".local/share") / app_folder / file_name;
}

std::optional<double> IniStorage::read(std::string_view section, std::string_view key) const {
  return number_in(Ini(load()).GetValue(std::string(section).c_str(), std::string(key).c_str(), ""));
}

void IniStorage::write(std::string_view section, std::span<const SavedValue> values) {
  const std::string before = load();
  if (unreadable_) return complain("not saving, so as to keep the unreadable " + location());

  Ini ini(before);
  for (const auto& [key, value] : values) {
    if (std::isfinite(value)) ini.SetValue(std::string(section).c_str(), key.c_str(), text_of(value).c_str());
  }
  std::string after;
  ini.Save(after);
  try {
    if (after != before) replace_whole_file(file_, after);
  } catch (const std::system_error& error) {
    complain("cannot save to " + location() + ": " + error.code().message());
  }
}

bool IniStorage::exists() const {
  std::error_code failure;
  return std::filesystem::exists(file_, failure);
}

std::string IniStorage::load() const {
  try {
    return read_whole_file(file_);
  } catch (const std::system_error& error) {
    if (!std::exchange(unreadable_, true))
      complain("cannot read " + location() + ": " + error.code().message());
    return {};
  }
}

}  // namespace tessaryn
