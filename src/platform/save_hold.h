// What one game holds of its save for as long as it plays, so that no second game can play on it: the
// save's own folder, the folder of the file that the save leads to through any links, and that file.
// Before each save it looks that what it holds is still what stands at the save's path, and holds anew
// what is not. The kernel lets go of all of it when the game ends in any way, so a game that was killed
// leaves nothing standing in the way of the next.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/file_descriptor.h"
#include "platform/save_folder.h"
#include "platform/whole_file.h"

namespace tessaryn {

// Where a save that can be carried unchanged is written: a name in a folder that the game holds.
struct SavePlace {
  int folder = -1;
  std::string name;
};

class SaveHold {
 public:
  enum class Outcome {
    // This game alone has the folders and the file.
    held,
    // It has them, but the file system cannot lock them for one game alone, which has been said.
    unlockable,
    // It has the folders, and nothing stands at the save's path that it could hold: the save makes it.
    no_file,
    // It has the folders, but what stands at the save's path was replaced each time it looked, so it
    // holds none of it for now; the save looks again.
    replaced,
    // Another game has them.
    in_use,
    // A folder on the way cannot be made or opened: failure() says why.
    no_folder,
  };

  explicit SaveHold(std::filesystem::path file);

  // As the game starts: holds the folders, making those that are missing, and the file, making it empty
  // where none stands yet, so that a second game finds it held whatever links lead it there.
  [[nodiscard]] Outcome take();
  // Before each save: holds anew whatever no longer stands at the save's path.
  [[nodiscard]] Outcome renew();
  // Why a folder could not be had, in words that follow "as".
  const std::string& failure() const { return failure_; }

  // Where a save that can be carried unchanged goes; where the save is a link, that is beside the file
  // that it leads to.
  SavePlace place() const;
  // The save's own folder, where a file that cannot be carried is kept aside.
  int own_folder() const { return folder_->descriptor(); }

  // The draft that is about to take the file's place is held first, so that no other game can take it
  // meanwhile; once it stands at the path, it is the file that is held.
  void hold_draft(const Draft& draft);
  void draft_in_place(const FileStamp& stamp);
  void drop_draft() { held_draft_.reset(); }

  // Puts right what a game killed while saving left in the save's own folder, once this one holds that
  // and the file: its drafts, and what it was keeping whole by a swap, which the function given tells
  // apart. The drafts of a file that a link leads to go as soon as the game holds that file.
  void tidy_up(const Leftovers::Swaps& swaps);

 private:
  // Holds the save's folder and opens the folder of the file that it leads to, unless they are still the
  // ones at their paths, and finds that file's name there.
  Outcome hold_all(bool make_the_file);
  Outcome hold_the_folders();
  Outcome hold_the_file(bool make);
  // Holds a file that is open, if it is still the one at the save's path, where that is asked.
  Outcome hold(FileDescriptor file, bool still_at_the_path);
  void tell_unlockable(const std::string& what, const std::string& why);

  std::filesystem::path file_;
  std::string failure_;
  // The save's folder, held, and that of the file that a link at the save's path leads to, where that is
  // another, open.
  std::optional<SaveFolder> folder_;
  std::optional<SaveFolder> far_folder_;
  // The name of the file that the save's path leads to, in the one or the other.
  std::string name_in_folder_;
  struct HeldFile {
    FileDescriptor descriptor;
    dev_t device = 0;
    ino_t inode = 0;
  };
  std::optional<HeldFile> held_file_;
  std::optional<FileDescriptor> held_draft_;
  // The file system cannot hold a folder or file for one game, which has been said.
  bool told_unlockable_ = false;
  // The save's folder has been held anew, and may hold what a game killed while saving left there.
  bool folder_untidy_ = false;
};

}  // namespace tessaryn
