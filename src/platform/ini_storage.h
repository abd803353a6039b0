// Keeps numbers in an INI file. The file is the only copy: every read and write goes to it. A write
// leaves the old file or the new one, whenever the program is killed; one that fails says so on stderr.
#pragma once

#include <filesystem>

#include "engine/ports/storage.h"

namespace tessaryn {

// Under $XDG_DATA_HOME, by default ~/.local/share.
std::filesystem::path save_file_path(std::string_view app_folder, std::string_view file_name);

class IniStorage final : public Storage {
 public:
  explicit IniStorage(std::filesystem::path file) : file_(std::move(file)) {}

  std::optional<double> read(std::string_view section, std::string_view key) const override;
  void write(std::string_view section, std::span<const SavedValue> values) override;

  bool exists() const override;
  std::string location() const override { return file_; }

 private:
  std::string load() const;

  std::filesystem::path file_;
  // Once the file could not be read, the game plays from defaults, which must never replace what it holds.
  mutable bool unreadable_ = false;
};

}  // namespace tessaryn
