// The system's calls on the save, its drafts and its folders, each made again where a signal interrupted
// it before it did anything, as network and user-space file systems can have it: an interrupted call is
// no refusal. A call that was cut short by a signal after it did part of its work says how much it did.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace tessaryn {

template <class Call>
auto uninterrupted(const Call& call) {
  for (;;) {
    const auto result = call();
    if (result != -1 || errno != EINTR) return result;
  }
}

inline int open_file(int folder, const char* path, int flags, mode_t mode) {
  return uninterrupted([&] { return ::openat(folder, path, flags, mode); });
}
inline ssize_t read_some(int file, void* bytes, std::size_t count) {
  return uninterrupted([&] { return ::read(file, bytes, count); });
}
inline ssize_t write_some(int file, const void* bytes, std::size_t count) {
  return uninterrupted([&] { return ::write(file, bytes, count); });
}
inline int lock_file(int file, int operation) {
  return uninterrupted([&] { return ::flock(file, operation); });
}
inline int flush_file(int file) {
  return uninterrupted([&] { return ::fsync(file); });
}

}  // namespace tessaryn
