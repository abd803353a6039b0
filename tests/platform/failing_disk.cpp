/*
 * Defines the C library's file calls anew, so that a test can make them fail, be interrupted,
 * write too little or end the process at a chosen step. While a FailingDisk exists its faults are
 * on; otherwise the calls go straight to the kernel through syscall. Calls that flush, link,
 * rename or remove pass through fails(), which counts the step, and then through taken(), which
 * may kill the process. Opens, reads, writes and locks are not counted and have interruptions of
 * their own. The state is global because C functions have no object to keep it in, so only one
 * FailingDisk can be in use at a time.
 */
#include "platform/failing_disk.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstring>

namespace tessaryn {
namespace {

FailingDisk::Faults faults;
bool failing = false;
int steps_taken = 0;
int flushes_of_folders = 0;
// The first look at a save is read on a thread of its own.
std::atomic<int> interrupted = 0;
// One flag for each kind of call, so that each kind is interrupted once and a retry gets through.
std::atomic<bool> open_interrupted, read_interrupted, write_interrupted, lock_interrupted;
std::atomic<int> repeats_left = 0;

// Whether this call is the one to interrupt: the first of its kind while the fault is on.
bool interrupts(bool fault, std::atomic<bool>& done) {
  // The exchange comes last: a call made while the fault is off must not use up the one
  // interruption. Being atomic, it also lets just one of several threads have it.
  if (!failing || !fault || done.exchange(true)) return false;
  ++interrupted;
  errno = EINTR;
  return true;
}

// The standard streams are left alone, so that the test's own output neither suffers a fault nor
// uses one up.
bool is_standard_stream(int file) { return file <= STDERR_FILENO; }

// Counts a step, and fails it if it is to fail.
bool fails(bool fault, int failure) {
  // Counted before the fault is looked at, so a step that fails has a number too.
  ++steps_taken;
  if (!failing || !fault) return false;
  errno = failure;
  return true;
}

// Hands on the result of a counted step, unless it was the one to die after. With kill_after at 3,
// the third step is carried out first and then the process ends, with no chance to clean up. Zero
// turns this off.
long taken(long result) {
  if (failing && faults.kill_after > 0 && steps_taken >= faults.kill_after) raise(SIGKILL);
  return result;
}

bool is_folder(int file) {
  struct stat status {};
  // A descriptor that fstat refuses counts as a file.
  return fstat(file, &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

// Resets the counts and the used-up interruptions, so that each disk starts from step 0 whatever
// ran before.
FailingDisk::FailingDisk(Faults given) {
  faults = given;
  failing = true;
  steps_taken = 0;
  flushes_of_folders = 0;
  interrupted = 0;
  for (auto* done : {&open_interrupted, &read_interrupted, &write_interrupted, &lock_interrupted})
    *done = false;
  repeats_left = given.repeated_names;
}

FailingDisk::~FailingDisk() { failing = false; }

int FailingDisk::steps() const { return steps_taken; }
int FailingDisk::folder_flushes() const { return flushes_of_folders; }
int FailingDisk::interruptions() const { return interrupted; }

}  // namespace tessaryn

using tessaryn::fails;
using tessaryn::faults;
using tessaryn::interrupts;
using tessaryn::taken;

extern "C" {

int fsync(int file) {
  const bool folder = tessaryn::is_folder(file);
  // Counts the attempt, even if the flush is then made to fail.
  tessaryn::flushes_of_folders += folder;
  if (fails(folder ? faults.folder_flushes : faults.file_flushes, faults.flush_failure)) return taken(-1);
  return taken(syscall(SYS_fsync, file));
}

int linkat(int from_folder, const char* from, int to_folder, const char* to, int flags) noexcept {
  // A name that is taken is said before the file system is asked, as the kernel does.
  struct stat status {};
  // Does not follow a link, so a symbolic link of that name counts as taken even if it leads
  // nowhere.
  const bool taken_name = fstatat(to_folder, to, &status, AT_SYMLINK_NOFOLLOW) == 0;
  if (fails(faults.second_names, taken_name ? EEXIST : EPERM)) return taken(-1);
  return taken(syscall(SYS_linkat, from_folder, from, to_folder, to, flags));
}

// Goes through linkat so that both spellings count as one step and meet the same faults. The short
// forms of rename and unlink below do likewise.
int link(const char* from, const char* to) noexcept { return linkat(AT_FDCWD, from, AT_FDCWD, to, 0); }

int renameat2(int from_folder, const char* from, int to_folder, const char* to, unsigned flags) noexcept {
  // Only the two special forms can be refused, and with the error that a file system without them
  // gives. A plain rename has no flags and always reaches the kernel.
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
  // Cannot fail here; the call is only for counting the step, so that kill_after can stop the
  // process after a removal.
  fails(false, 0);
  return taken(syscall(SYS_unlinkat, folder, name, flags));
}

int unlink(const char* name) noexcept { return unlinkat(AT_FDCWD, name, 0); }

int symlinkat(const char* target, int folder, const char* name) noexcept {
  fails(false, 0);
  return taken(syscall(SYS_symlinkat, target, folder, name));
}

int openat(int folder, const char* path, int flags, ...) {
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list arguments;
    va_start(arguments, flags);
    mode = va_arg(arguments, mode_t);
    va_end(arguments);
  }
  // Interrupted before the kernel is asked, so no file has been opened or created when the caller
  // tries again.
  if (interrupts(faults.interrupted_opens, tessaryn::open_interrupted)) return -1;
  return syscall(SYS_openat, folder, path, flags, mode);
}

ssize_t read(int file, void* bytes, size_t count) {
  // The stream is tested first, or reading standard input could use up the interruption meant for
  // a file.
  if (!tessaryn::is_standard_stream(file) && interrupts(faults.interrupted_reads, tessaryn::read_interrupted))
    return -1;
  return syscall(SYS_read, file, bytes, count);
}

ssize_t write(int file, const void* bytes, size_t count) {
  if (!tessaryn::is_standard_stream(file)) {
    if (interrupts(faults.interrupted_writes, tessaryn::write_interrupted)) return -1;
    // Writes only the first part and returns its length, as the kernel may. With a limit of 4, ten
    // bytes take three calls of 4, 4 and 2, and the first two count as interruptions.
    if (tessaryn::failing && faults.short_writes > 0 && count > faults.short_writes) {
      ++tessaryn::interrupted;
      count = faults.short_writes;
    }
  }
  return syscall(SYS_write, file, bytes, count);
}

int flock(int file, int operation) noexcept {
  if (interrupts(faults.interrupted_locks, tessaryn::lock_interrupted)) return -1;
  return syscall(SYS_flock, file, operation);
}

ssize_t getrandom(void* bytes, size_t count, unsigned flags) {
  // Gives the same number for the first few calls, so that names made from it collide, and real
  // random bytes after that.
  if (tessaryn::failing && tessaryn::repeats_left > 0) {
    --tessaryn::repeats_left;
    const auto number = tessaryn::FailingDisk::repeated_number;
    std::memcpy(bytes, &number, std::min(count, sizeof number));
    // Reports only what was copied, which can be less than was asked for.
    return std::min(count, sizeof number);
  }
  return syscall(SYS_getrandom, bytes, count, flags);
}
}
