#include "platform/save_folder.h"

#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace tessaryn {

std::optional<FolderIdentity> FolderIdentity::of(const std::filesystem::path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return std::nullopt;
  return FolderIdentity{status.st_dev, status.st_ino};
}

SaveFolder::SaveFolder(std::filesystem::path path, bool make) : path_(std::move(path)) {
  if (make) {
    std::error_code failure;
    create_directories(path_, failure);
    if (failure) {
      failure_ = "cannot be made (" + failure.message() + ")";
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
  if (flock(descriptor_->get(), LOCK_EX | LOCK_NB) == 0) {
    state_ = State::held;
  } else if (errno == EWOULDBLOCK) {
    state_ = State::in_use;
    descriptor_.reset();
  } else {
    state_ = State::unlocked;
    failure_ = std::string("cannot be locked (") + std::strerror(errno) + ")";
  }
}

}  // namespace tessaryn
