// Keeps numbers in an INI file, the player's save. It reads the file once, and again only when it has
// changed on disk. A write changes the values of its keys and nothing else, and leaves the old file or
// the new one whenever the program is killed. What it cannot carry through a write unchanged (a file in
// another encoding, one that is no save file at all, one far too large) it never writes into: before the
// first save it keeps that file whole under a new name and starts a new one from what it could read.
#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <unordered_set>

#include "engine/ports/storage.h"
#include "platform/ini_document.h"
#include "platform/whole_file.h"

namespace tessaryn {

// Under $XDG_DATA_HOME, by default ~/.local/share.
std::filesystem::path save_file_path(std::string_view app_folder, std::string_view file_name);

class IniStorage final : public Storage {
 public:
  explicit IniStorage(std::filesystem::path file);
  IniStorage(const IniStorage&) = delete;
  IniStorage& operator=(const IniStorage&) = delete;
  ~IniStorage() override;

  std::optional<double> read(std::string_view section, std::string_view key) const override;
  void write(std::string_view section, std::span<const SavedValue> values) override;

  bool exists() const override;
  std::string location() const override { return file_; }

 private:
  // The file as it was when it was last looked at.
  struct Loaded {
    FileStamp stamp;
    // Why it could not be read at all; the game then plays from defaults and never writes.
    std::string failure;
    // Why a save may not write into it, if it may not.
    std::string unfit;
    IniDocument document;
  };

  const Loaded& current(bool retry_a_failure = false) const;
  Loaded load(const FileStamp& stamp) const;
  // Takes what was read as the file's state, and tells once of what is wrong with it.
  void take(Loaded fresh) const;
  // Moves the unfit file to a name of its own; false if it could not.
  bool put_aside();
  std::filesystem::path free_name_beside() const;
  void refuse(std::string_view why);
  static std::string address(std::string_view section, std::string_view key);

  std::filesystem::path file_;
  mutable std::future<Loaded> first_look_;
  mutable std::optional<Loaded> loaded_;
  mutable std::filesystem::path kept_as_;
  // The keys that were read while the file could not be, and so were taken for their defaults.
  mutable std::unordered_set<std::string> read_blind_;
  bool told_of_guess_ = false;
  // A refusal to save has been told of, and no save has gone through since.
  bool refused_ = false;
};

}  // namespace tessaryn
