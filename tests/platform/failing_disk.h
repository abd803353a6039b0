// A disk that fails on purpose while one of these lives. The game's calls that change the disk reach the
// stand-ins of this test program before the system's own, so that a test can refuse a flush, take away
// the second names and swaps that some file systems lack, or kill the process after any step.
#pragma once

#include <cerrno>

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
  };

  explicit FailingDisk(Faults faults);
  FailingDisk(const FailingDisk&) = delete;
  FailingDisk& operator=(const FailingDisk&) = delete;
  ~FailingDisk();

  // Steps taken since: each rename, link, unlink, symlink and flush, done or not.
  int steps() const;
  int folder_flushes() const;
};

}  // namespace tessaryn
