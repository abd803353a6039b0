// A disk that fails on purpose while one of these lives. The game's calls on the disk reach the stand-ins
// of this test program before the system's own, so that a test can refuse a flush, take away the second
// names and swaps that some file systems lack, interrupt a call as a signal does, draw a draft's name
// twice, or kill the process after any step.
#pragma once

#include <cerrno>
#include <cstddef>

namespace tessaryn {

class FailingDisk {
 public:
  struct Faults {
    bool file_flushes = false;    // a file's fsync fails, as on a full disk
    bool folder_flushes = false;  // a folder's fsync fails
    int flush_failure = EIO;      // with this errno
    bool second_names = false;    // linkat fails, as on a file system without hard links
    bool swaps = false;           // renameat2 cannot exchange two names
    bool safe_renames = false;    // nor rename without replacing
    // The process is killed by SIGKILL right after this many steps, counted from here; 0 for never.
    int kill_after = 0;
    // The first such call from here on fails with EINTR, having done nothing, as under a signal.
    bool interrupted_opens = false;
    bool interrupted_reads = false;  // of a file, not of the standard streams
    bool interrupted_writes = false;
    bool interrupted_locks = false;
    // A write of a file writes at most this many bytes; 0 for all it is given.
    std::size_t short_writes = 0;
    // The random source gives the same number this many times from here on.
    int repeated_names = 0;
  };

  explicit FailingDisk(Faults faults);
  FailingDisk(const FailingDisk&) = delete;
  FailingDisk& operator=(const FailingDisk&) = delete;
  ~FailingDisk();

  // Steps taken since: each rename, link, unlink, symlink and flush, done or not.
  int steps() const;
  int folder_flushes() const;
  // Calls interrupted and writes cut short since.
  int interruptions() const;
  // The number that the random source repeats.
  static constexpr unsigned long long repeated_number = 0x0123456789abcdef;
};

}  // namespace tessaryn
