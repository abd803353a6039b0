// A folder that a save stands in, held by one game for as long as it plays. It is kept open, so that what
// the game writes there reaches this folder even when its path comes to lead to another, as it does once
// the player deletes the folder and a second game makes it anew; and it is locked, so that the kernel
// lets go of it however the game ends.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/file_descriptor.h"

namespace tessaryn {

// What a folder is, wherever its path leads.
struct FolderIdentity {
  dev_t device = 0;
  ino_t inode = 0;

  // Nothing where the path leads to no folder.
  static std::optional<FolderIdentity> of(const std::filesystem::path& path);
  bool operator==(const FolderIdentity&) const = default;
};

class SaveFolder {
 public:
  enum class State {
    held,
    // Another game holds it.
    in_use,
    // Open, but the file system cannot lock it.
    unlocked,
    // It could not be made or opened.
    missing,
  };

  // Opens the folder at a path, having made it first if asked, and locks it.
  SaveFolder(std::filesystem::path path, bool make);

  State state() const { return state_; }
  // Why it is missing or unlocked, in words that follow its path.
  const std::string& failure() const { return failure_; }
  const std::filesystem::path& path() const { return path_; }
  // Open where it is held or unlocked.
  int descriptor() const { return descriptor_->get(); }
  bool is(const std::optional<FolderIdentity>& identity) const { return identity == identity_; }

 private:
  std::filesystem::path path_;
  State state_ = State::missing;
  std::string failure_;
  std::optional<FileDescriptor> descriptor_;
  FolderIdentity identity_;
};

}  // namespace tessaryn
