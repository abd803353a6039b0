// Reads and writes a small file in one piece. What writes throws std::system_error when it cannot.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_descriptor.h"

namespace tessaryn {

// One state of what a path leads to: it differs once the file has been changed, replaced or removed.
struct FileStamp {
  int failure = 0;  // errno of the look, if it failed
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};

  static FileStamp of(const std::filesystem::path& path);
  bool operator==(const FileStamp& other) const;
};

// Who may do what with a file.
struct FileAttributes {
  mode_t mode = 0;
  uid_t owner = 0;
  gid_t group = 0;

  // Of the ordinary file that a name in an open folder (or a path) leads to; nothing for anything else.
  static std::optional<FileAttributes> of(int folder, const std::filesystem::path& name);
  static std::optional<FileAttributes> of(const std::filesystem::path& path) { return of(AT_FDCWD, path); }
};

struct WholeFile {
  enum class Kind { missing, read, too_large, not_a_file };
  Kind kind = Kind::missing;
  std::string bytes;
  mode_t mode = 0;  // of what is there
};

// An ordinary file, or the whole lines of its beginning if it is larger than so many bytes; of anything
// else, only what it is. It never waits for a writer, as a named pipe would have it. A path through
// something that is not a folder leads to nothing, as one through a missing folder does.
WholeFile read_whole_file(const std::filesystem::path& path, std::size_t most_bytes);

// If the path is a link, the file that it leads to through every further link, even if that is not
// there yet; else the path itself.
std::filesystem::path behind_links(const std::filesystem::path& path);

// Whether two paths hold one thing whole: the same file, or files or links alike in every byte.
bool alike(const std::filesystem::path& one, const std::filesystem::path& other);

// Whether a name in a folder is one that a draft for the file of that name can have: the file's name,
// ".draft-" and sixteen hexadecimal digits. One under which a draft changes places with the file has
// ".swap-" in their stead.
bool is_draft_name(std::string_view name, std::string_view file_name);
bool is_swap_name(std::string_view name, std::string_view file_name);

// What a writer that was killed while saving can have left beside the file.
struct Leftovers {
  // A writer that kept the file whole by a swap can have left either file under the swap's name.
  struct Swaps {
    std::function<bool(std::string_view name)> is_draft;
    std::function<std::string()> free_kept_name;
  };
  std::optional<Swaps> swaps;
};

// Puts right what a writer killed while saving the file of that name left in a folder: its drafts go,
// and what it was keeping whole takes a kept name of its own. Only whoever holds the folder and the file
// for itself may, as no other writer can be at them then.
void tidy_up_after_a_kill(int folder, std::string_view file_name, const Leftovers& leftovers);

// Makes an open file that the game made its owner's to read and write, whatever the mask of new files.
void make_the_owners(int file);

// How what stood at a path was kept, when a new file took its place: it may stand whole under the other
// name already.
enum class Kept { not_at_all, already, as_second_name, swapped, as_copy };

// A new file, written whole and flushed to the disk in an open folder under a name that no other file
// there has, until it takes the place of the file of the name it was written for. One that never does is
// removed. It has the attributes given, else those of any new file.
class Draft {
 public:
  Draft(int folder, std::string name, std::string_view content, std::optional<FileAttributes> attributes);
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;
  ~Draft();

  // Replaces whatever stands at the name in one step, then flushes the folder. If that last flush fails,
  // the draft is in place all the same.
  void put_in_place();
  // The same, keeping what stands at the name whole under another name in the folder: a second name of
  // it where the file system has them, else it is swapped out in the same step as the draft comes in,
  // else the draft comes in beside a copy of it. At every moment the name holds the old or the new file.
  // The other name is taken from the function given where the one given is taken meanwhile. Where none
  // of those can be done, nothing changes: it returns not_at_all, and errno says why.
  [[nodiscard]] Kept put_in_place_keeping(std::string& kept, const std::function<std::string()>& free_name);
  bool placed() const { return placed_; }
  // The draft as it stands, to read or to lock, whatever name it comes to have.
  FileDescriptor open() const;

 private:
  void flush_the_folder() const;

  int folder_;
  std::string name_;
  std::string own_name_;
  bool placed_ = false;
};

// Flushes what a folder lists to the disk.
void flush_folder(int folder);

// What a folder lists, to be read with readdir and closed with closedir; nothing where it cannot be read.
DIR* list_folder(int at, const std::filesystem::path& path);
inline DIR* list_folder(const std::filesystem::path& path) { return list_folder(AT_FDCWD, path); }

}  // namespace tessaryn
