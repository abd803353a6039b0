// A folder that a save stands in, open for as long as the game plays, so that what the game writes
// there reaches this folder even when its path comes to lead to another, as it does once the player
// deletes the folder and a second game makes it anew. The game holds its own save's folder, with a lock
// that the kernel lets go of however the game ends.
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

// Locks an open file or folder for this game alone, for as long as it is open.
enum class Lock { held, in_use, unlockable };
Lock lock_for_this_game(int file);

class SaveFolder {
 public:
  enum class State {
    held,
    // Open, and not held: it was not to be, or the file system cannot lock it.
    open,
    // Another game holds it.
    in_use,
    // It could not be made or opened.
    missing,
  };

  // Opens the folder at a path, having made it first if asked, and holds it if asked.
  SaveFolder(std::filesystem::path path, bool make, bool hold);

  State state() const { return state_; }
  // Why it is missing, or why it is open where it was to be held, in words that follow its path.
  const std::string& failure() const { return failure_; }
  // Open where it is held or open.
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
