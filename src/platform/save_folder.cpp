#include "platform/save_folder.h"

#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/whole_file.h"

namespace tessaryn {
namespace {

// Makes the folders missing on the way to a path, each flushed into the folder that lists it, so that a
// new save's folder is no less on the disk than the save.
void make_folders(const std::filesystem::path& path) {
  std::vector<std::filesystem::path> missing;
  for (std::filesystem::path at = path; !at.empty(); at = at.parent_path()) {
    struct stat status {};
    if (stat(at.c_str(), &status) == 0) {
      if (!S_ISDIR(status.st_mode)) throw std::system_error(ENOTDIR, std::generic_category());
      break;
    }
    if (errno != ENOENT) throw std::system_error(errno, std::generic_category());
    missing.push_back(at);
    if (at == at.parent_path()) break;
  }
  for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
    if (mkdir(folder->c_str(), 0777) != 0 && errno != EEXIST)
      throw std::system_error(errno, std::generic_category());
    // The owner's to write, whatever the mask of new files says.
    struct stat made {};
    if (stat(folder->c_str(), &made) != 0 || ((made.st_mode & S_IRWXU) != S_IRWXU &&
                                              chmod(folder->c_str(), (made.st_mode & 07777) | S_IRWXU) != 0))
      throw std::system_error(errno, std::generic_category());
    const FileDescriptor parent(folder->has_parent_path() ? folder->parent_path() : ".",
                                O_RDONLY | O_DIRECTORY);
    if (!parent) throw std::system_error(errno, std::generic_category());
    flush_folder(parent.get());
  }
}

}  // namespace

std::optional<FolderIdentity> FolderIdentity::of(const std::filesystem::path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return std::nullopt;
  return FolderIdentity{status.st_dev, status.st_ino};
}

Lock lock_for_this_game(int file) {
  if (flock(file, LOCK_EX | LOCK_NB) == 0) return Lock::held;
  return errno == EWOULDBLOCK ? Lock::in_use : Lock::unlockable;
}

SaveFolder::SaveFolder(std::filesystem::path path, bool make, bool hold) : path_(std::move(path)) {
  if (make) {
    try {
      make_folders(path_);
    } catch (const std::system_error& failure) {
      failure_ = "cannot be made (" + failure.code().message() + ")";
      return;
    }
  }
  descriptor_.emplace(path_, O_RDONLY | O_DIRECTORY);
  struct stat status {};
  if (!*descriptor_ || fstat(descriptor_->get(), &status) != 0) {
    failure_ = std::string("cannot be opened (") + std::strerror(errno) + ")";
    descriptor_.reset();
    return;
  }
  identity_ = {status.st_dev, status.st_ino};
  state_ = State::open;
  if (!hold) return;
  switch (lock_for_this_game(descriptor_->get())) {
    case Lock::held: state_ = State::held; break;
    case Lock::in_use:
      state_ = State::in_use;
      descriptor_.reset();
      break;
    case Lock::unlockable: failure_ = std::string("cannot be locked (") + std::strerror(errno) + ")"; break;
  }
}

}  // namespace tessaryn
