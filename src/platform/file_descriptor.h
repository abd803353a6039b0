#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

#include "platform/system_calls.h"

namespace tessaryn {

// An open file that closes itself. False if it could not be opened; errno then says why.
class FileDescriptor {
 public:
  FileDescriptor(const std::filesystem::path& path, int flags, mode_t mode = 0666)
      : FileDescriptor(AT_FDCWD, path, flags, mode) {}
  // A path that is not absolute is taken from the open folder given.
  FileDescriptor(int folder, const std::filesystem::path& path, int flags, mode_t mode = 0666)
      : number_(open_file(folder, path.c_str(), flags | O_CLOEXEC, mode)) {}
  FileDescriptor(FileDescriptor&& other) : number_(std::exchange(other.number_, -1)) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (*this) ::close(number_);
  }

  explicit operator bool() const { return number_ >= 0; }
  int get() const { return number_; }
  // Some file systems tell only here that what was written did not reach the disk. False, with errno, if
  // so. A close that a signal interrupts has closed the file all the same, and cannot be made again.
  bool close() { return ::close(std::exchange(number_, -1)) == 0 || errno == EINTR; }

 private:
  int number_;
};

}  // namespace tessaryn
