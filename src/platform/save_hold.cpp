#include "platform/save_hold.h"

#include <sys/stat.h>

#include <cstring>
#include <system_error>
#include <utility>

#include "platform/complaints.h"

namespace tessaryn {
namespace {

// A file that another game replaces between the look and the lock is looked at again, so often.
constexpr int most_looks = 10;

bool same_file(const FileStamp& stamp, dev_t device, ino_t inode) {
  return stamp.failure == 0 && stamp.device == device && stamp.inode == inode;
}

}  // namespace

SaveHold::SaveHold(std::filesystem::path file) : file_(std::move(file)) {}

SaveHold::Outcome SaveHold::take() { return hold_all(true); }

SaveHold::Outcome SaveHold::renew() { return hold_all(false); }

SaveHold::Outcome SaveHold::hold_all(bool make_the_file) {
  const Outcome folders = hold_the_folders();
  if (folders != Outcome::held && folders != Outcome::unlockable) return folders;
  const Outcome file = hold_the_file(make_the_file);
  return file == Outcome::held ? folders : file;
}

SaveHold::Outcome SaveHold::hold_the_folders() {
  const std::filesystem::path folder = file_.parent_path();
  if (!folder_ || !folder_->is(FolderIdentity::of(folder))) {
    folder_.reset();
    folder_.emplace(folder, true, true);
    switch (folder_->state()) {
      case SaveFolder::State::held: folder_untidy_ = true; break;
      case SaveFolder::State::open:
        tell_unlockable("the folder " + folder.string(), folder_->failure());
        break;
      case SaveFolder::State::in_use: folder_.reset(); return Outcome::in_use;
      case SaveFolder::State::missing:
        failure_ = "its folder " + folder_->failure();
        folder_.reset();
        return Outcome::no_folder;
    }
  }
  const Outcome own = folder_->state() == SaveFolder::State::held ? Outcome::held : Outcome::unlockable;

  // Where the save is a link, it is written beside the file that the link leads to, through any links.
  std::filesystem::path target = file_;
  try {
    target = behind_links(file_);
  } catch (const std::system_error&) {
    // Said when the file is read.
  }
  name_in_folder_ = target.filename();
  const std::optional<FolderIdentity> far_identity = FolderIdentity::of(target.parent_path());
  if (target.parent_path() == folder || (far_identity && folder_->is(*far_identity))) {
    far_folder_.reset();
    return own;
  }
  if (far_folder_ && far_identity && far_folder_->is(*far_identity)) return own;
  far_folder_.reset();
  far_folder_.emplace(target.parent_path(), true, false);
  if (far_folder_->state() == SaveFolder::State::open) return own;
  failure_ = "the folder " + target.parent_path().string() + " that it leads into " + far_folder_->failure();
  far_folder_.reset();
  return Outcome::no_folder;
}

SaveHold::Outcome SaveHold::hold_the_file(bool make) {
  FileStamp stamp = FileStamp::of(file_);
  if (stamp.failure == ENOENT && make) {
    const SavePlace at = place();
    FileDescriptor made(at.folder, at.name, O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
    if (made) {
      try {
        make_the_owners(made.get());
      } catch (const std::system_error&) {
        // Said at the first save, which cannot write it either.
      }
      return hold(std::move(made), false);
    }
    stamp = FileStamp::of(file_);
  }
  // One that goes missing while the game plays is held again by the next save, before that takes its
  // place; one that cannot be looked at is said when it is read.
  if (stamp.failure != 0) return Outcome::no_file;
  if (held_file_ && same_file(stamp, held_file_->device, held_file_->inode)) return Outcome::held;
  for (int look = 0; look < most_looks; ++look) {
    FileDescriptor file(file_, O_RDONLY | O_NONBLOCK);
    if (!file) return Outcome::no_file;
    const Outcome outcome = hold(std::move(file), true);
    if (outcome != Outcome::replaced) return outcome;
  }
  return Outcome::replaced;
}

SaveHold::Outcome SaveHold::hold(FileDescriptor file, bool still_at_the_path) {
  struct stat status {};
  if (fstat(file.get(), &status) != 0) return Outcome::no_file;
  switch (lock_for_this_game(file.get())) {
    case Lock::held: break;
    case Lock::in_use: return Outcome::in_use;
    case Lock::unlockable:
      tell_unlockable(file_.string(), std::string("cannot be locked (") + std::strerror(errno) + ")");
      return Outcome::unlockable;
  }
  held_file_.reset();
  if (still_at_the_path && !same_file(FileStamp::of(file_), status.st_dev, status.st_ino))
    return Outcome::replaced;
  held_file_.emplace(std::move(file), status.st_dev, status.st_ino);
  // Only whoever holds the file can be at drafts of it, so a game killed while saving left those.
  if (far_folder_ || name_in_folder_ != file_.filename())
    tidy_up_after_a_kill(place().folder, name_in_folder_, {});
  return Outcome::held;
}

void SaveHold::tell_unlockable(const std::string& what, const std::string& why) {
  if (std::exchange(told_unlockable_, true)) return;
  complain("cannot hold " + what + " for this game alone, as it " + why +
           "; playing on, but a second game on the same save would undo what this one saves");
}

SavePlace SaveHold::place() const {
  return SavePlace{(far_folder_ ? far_folder_ : folder_)->descriptor(), name_in_folder_};
}

void SaveHold::hold_draft(const Draft& draft) {
  held_draft_.reset();
  FileDescriptor file = draft.open();
  if (!file) return;
  switch (lock_for_this_game(file.get())) {
    case Lock::held: held_draft_.emplace(std::move(file)); break;
    // Nobody else knows of the draft yet.
    case Lock::in_use: break;
    case Lock::unlockable:
      tell_unlockable(file_.string(), std::string("cannot be locked (") + std::strerror(errno) + ")");
  }
}

void SaveHold::draft_in_place(const FileStamp& stamp) {
  if (!held_draft_) return;
  held_file_.reset();
  held_file_.emplace(std::move(*held_draft_), stamp.device, stamp.inode);
  held_draft_.reset();
}

// Only whoever holds the save's folder can be at drafts of the save's own name there. An unfit file is
// kept aside under that name, so only that can have left a swap.
void SaveHold::tidy_up(const Leftovers::Swaps& swaps) {
  if (std::exchange(folder_untidy_, false) && folder_ && folder_->state() == SaveFolder::State::held)
    tidy_up_after_a_kill(folder_->descriptor(), file_.filename().native(), Leftovers{swaps});
}

}  // namespace tessaryn
