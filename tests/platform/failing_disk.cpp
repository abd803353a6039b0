#include "platform/failing_disk.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace tessaryn {
namespace {

FailingDisk::Faults faults;
bool failing = false;
int steps_taken = 0;
int flushes_of_folders = 0;

// Counts a step, and fails it if it is to fail.
bool fails(bool fault, int failure) {
  ++steps_taken;
  if (!failing || !fault) return false;
  errno = failure;
  return true;
}

long taken(long result) {
  if (failing && faults.kill_after > 0 && steps_taken >= faults.kill_after) raise(SIGKILL);
  return result;
}

bool is_folder(int file) {
  struct stat status {};
  return fstat(file, &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

FailingDisk::FailingDisk(Faults given) {
  faults = given;
  failing = true;
  steps_taken = 0;
  flushes_of_folders = 0;
}

FailingDisk::~FailingDisk() { failing = false; }

int FailingDisk::steps() const { return steps_taken; }
int FailingDisk::folder_flushes() const { return flushes_of_folders; }

}  // namespace tessaryn

using tessaryn::fails;
using tessaryn::faults;
using tessaryn::taken;

extern "C" {

int fsync(int file) {
  const bool folder = tessaryn::is_folder(file);
  tessaryn::flushes_of_folders += folder;
  if (fails(folder ? faults.folder_flushes : faults.file_flushes, faults.flush_failure)) return taken(-1);
  return taken(syscall(SYS_fsync, file));
}

int linkat(int from_folder, const char* from, int to_folder, const char* to, int flags) noexcept {
  // A name that is taken is said before the file system is asked, as the kernel does.
  struct stat status {};
  const bool taken_name = fstatat(to_folder, to, &status, AT_SYMLINK_NOFOLLOW) == 0;
  if (fails(faults.second_names, taken_name ? EEXIST : EPERM)) return taken(-1);
  return taken(syscall(SYS_linkat, from_folder, from, to_folder, to, flags));
}

int link(const char* from, const char* to) noexcept { return linkat(AT_FDCWD, from, AT_FDCWD, to, 0); }

int renameat2(int from_folder, const char* from, int to_folder, const char* to, unsigned flags) noexcept {
  if (fails(
          (faults.swaps && (flags & RENAME_EXCHANGE)) || (faults.safe_renames && (flags & RENAME_NOREPLACE)),
          EINVAL))
    return taken(-1);
  return taken(syscall(SYS_renameat2, from_folder, from, to_folder, to, flags));
}

int renameat(int from_folder, const char* from, int to_folder, const char* to) noexcept {
  return renameat2(from_folder, from, to_folder, to, 0);
}

int rename(const char* from, const char* to) noexcept { return renameat2(AT_FDCWD, from, AT_FDCWD, to, 0); }

int unlinkat(int folder, const char* name, int flags) noexcept {
  fails(false, 0);
  return taken(syscall(SYS_unlinkat, folder, name, flags));
}

int unlink(const char* name) noexcept { return unlinkat(AT_FDCWD, name, 0); }

int symlinkat(const char* target, int folder, const char* name) noexcept {
  fails(false, 0);
  return taken(syscall(SYS_symlinkat, target, folder, name));
}
}
