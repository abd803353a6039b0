// Reads and writes a small file in one piece. Both throw std::system_error when they cannot.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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

  // Of the ordinary file that a path leads to; nothing for anything else.
  static std::optional<FileAttributes> of(const std::filesystem::path& path);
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

// A new file, written whole and flushed to the disk under a name of its own beside a path, until it takes
// that path's place. One that never does is removed. It has the attributes given, else those of any new
// file. Whoever writes one must hold the folder for itself, or the drafts of two
// writers could meet.
class Draft {
 public:
  Draft(std::filesystem::path path, std::string_view content, std::optional<FileAttributes> attributes);
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;
  ~Draft();

  // Replaces whatever stands at the path, in one step.
  void put_in_place();

 private:
  std::filesystem::path path_;
  std::filesystem::path draft_;
  bool placed_ = false;
};

// Writes a draft beside the file that the path leads to and puts it in place. The new file takes the
// attributes given, else those of the one it replaces.
void replace_whole_file(const std::filesystem::path& path, std::string_view content,
                        std::optional<FileAttributes> attributes = {});

// Keeps what stands at a path (a file, a link or anything else) whole under another name in the same
// folder, and never replaces what stands there already. A file or a link stays where it stands too, so
// that something is there until a new file takes its place: under a second name where it can, else as a
// copy. Anything else, such as a folder, holds no save and is moved.
enum class Kept { not_at_all, as_second_name, as_copy, moved };
Kept keep_whole(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace tessaryn
