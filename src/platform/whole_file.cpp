#include "platform/whole_file.h"

#include <stdio.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

#include "platform/file_descriptor.h"

namespace tessaryn {
namespace {

void require(bool success) {
  if (!success) throw std::system_error(errno, std::generic_category());
}

bool same_time(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// A draft that is readable by its owner alone until it has the attributes of the file it replaces.
FileDescriptor new_draft(const std::filesystem::path& draft, bool private_draft) {
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
  const mode_t mode = private_draft ? 0600 : 0666;
  FileDescriptor file(draft, flags, mode);
  if (!file && errno == EEXIST) {
    // Left by a game that was killed while saving; no other is at it, as the writer holds the folder.
    unlink(draft.c_str());
    return FileDescriptor(draft, flags, mode);
  }
  return file;
}

void write_and_flush(const std::filesystem::path& draft, std::string_view content,
                     const std::optional<FileAttributes>& attributes) {
  const FileDescriptor file = new_draft(draft, attributes.has_value());
  require(static_cast<bool>(file));
  if (attributes) {
    // Only a privileged game may give a file away; the group may still be one of the player's own.
    if (fchown(file.get(), attributes->owner, attributes->group) != 0)
      fchown(file.get(), -1, attributes->group);
    require(fchmod(file.get(), attributes->mode) == 0);
  }
  while (!content.empty()) {
    const ssize_t written = write(file.get(), content.data(), content.size());
    require(written > 0);
    content.remove_prefix(written);
  }
  require(fsync(file.get()) == 0);
}

// If the player has made the file a link, it is the file behind the link that changes, even if it is
// not there yet.
std::filesystem::path behind_links(const std::filesystem::path& path) {
  constexpr int most_links = 40;
  std::filesystem::path target = weakly_canonical(absolute(path));
  for (int link = 0; link < most_links && is_symlink(target); ++link) {
    target = weakly_canonical(target.parent_path() / read_symlink(target));
  }
  if (is_symlink(target)) throw std::system_error(ELOOP, std::generic_category());
  return target;
}

constexpr off_t largest_copy = 64 << 20;

// A copy that never replaces anything, flushed to the disk; false, with errno, if it could not be made.
bool copy_whole(const std::filesystem::path& from, const std::filesystem::path& to,
                const struct stat& status) {
  const FileDescriptor source(from, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
  if (!source) return false;
  bool copied = false;
  {
    const FileDescriptor copy(to, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    if (!copy) return false;
    char buffer[1 << 16];
    ssize_t count = 0;
    bool whole = true;
    while (whole && (count = read(source.get(), buffer, sizeof buffer)) > 0) {
      for (ssize_t at = 0; whole && at < count;) {
        const ssize_t written = write(copy.get(), buffer + at, count - at);
        whole = written > 0;
        at += written;
      }
    }
    copied = whole && count == 0 && fchmod(copy.get(), status.st_mode & 07777) == 0 && fsync(copy.get()) == 0;
  }
  if (copied) return true;
  const int failure = errno;
  unlink(to.c_str());
  errno = failure;
  return false;
}

}  // namespace

FileStamp FileStamp::of(const std::filesystem::path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return {.failure = errno};
  return {.device = status.st_dev,
          .inode = status.st_ino,
          .size = status.st_size,
          .modified = status.st_mtim,
          .changed = status.st_ctim};
}

bool FileStamp::operator==(const FileStamp& other) const {
  return failure == other.failure && device == other.device && inode == other.inode && size == other.size &&
         same_time(modified, other.modified) && same_time(changed, other.changed);
}

std::optional<FileAttributes> FileAttributes::of(const std::filesystem::path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return FileAttributes{status.st_mode & 07777, status.st_uid, status.st_gid};
}

WholeFile read_whole_file(const std::filesystem::path& path, std::size_t most_bytes) {
  const FileDescriptor file(path, O_RDONLY | O_NONBLOCK);
  if (!file && (errno == ENOENT || errno == ENOTDIR)) return {};
  require(static_cast<bool>(file));
  struct stat status {};
  require(fstat(file.get(), &status) == 0);
  if (!S_ISREG(status.st_mode)) return {.kind = WholeFile::Kind::not_a_file, .mode = status.st_mode};

  // A byte more than its size tells of a file that is growing while it is read.
  const std::size_t wanted = std::min(static_cast<std::size_t>(status.st_size), most_bytes) + 1;
  WholeFile whole{.kind = WholeFile::Kind::read, .bytes = std::string(wanted, '\0'), .mode = status.st_mode};
  std::size_t filled = 0;
  while (filled < whole.bytes.size()) {
    const ssize_t count = read(file.get(), whole.bytes.data() + filled, whole.bytes.size() - filled);
    if (count == 0) break;
    require(count > 0);
    filled += count;
  }
  whole.bytes.resize(filled);
  if (filled > most_bytes) {
    // Its beginning, up to the last whole line.
    whole.kind = WholeFile::Kind::too_large;
    const std::size_t line_end = whole.bytes.find_last_of("\r\n", most_bytes - 1);
    whole.bytes.resize(line_end == std::string::npos ? 0 : line_end + 1);
  }
  return whole;
}

Draft::Draft(std::filesystem::path path, std::string_view content, std::optional<FileAttributes> attributes)
    : path_(std::move(path)), draft_(path_.string() + ".tmp") {
  try {
    write_and_flush(draft_, content, attributes);
  } catch (const std::system_error&) {
    unlink(draft_.c_str());
    throw;
  }
}

Draft::~Draft() {
  if (!placed_) unlink(draft_.c_str());
}

void Draft::put_in_place() {
  rename(draft_, path_);
  placed_ = true;
  const FileDescriptor folder(path_.parent_path(), O_RDONLY | O_DIRECTORY);
  fsync(folder.get());
}

void replace_whole_file(const std::filesystem::path& path, std::string_view content,
                        std::optional<FileAttributes> attributes) {
  const auto target = behind_links(path);
  create_directories(target.parent_path());
  if (!attributes) attributes = FileAttributes::of(target);
  Draft(target, content, attributes).put_in_place();
}

Kept keep_whole(const std::filesystem::path& from, const std::filesystem::path& to) {
  // A second name never replaces anything, and a link gets one of its own, not its target's.
  if (link(from.c_str(), to.c_str()) == 0) return Kept::as_second_name;
  // A folder has no second names, nor has every file system, nor is every file the game's to link.
  if (errno != EPERM && errno != EXDEV && errno != EMLINK && errno != EOPNOTSUPP && errno != ENOSYS)
    return Kept::not_at_all;
  struct stat status {};
  if (lstat(from.c_str(), &status) != 0) return Kept::not_at_all;
  if (S_ISLNK(status.st_mode)) {
    std::error_code failure;
    const auto target = read_symlink(from, failure);
    return !failure && symlink(target.c_str(), to.c_str()) == 0 ? Kept::as_copy : Kept::not_at_all;
  }
  // A file far larger than any save is moved rather than copied, which could take a long while.
  if (S_ISREG(status.st_mode) && status.st_size <= largest_copy) {
    if (copy_whole(from, to, status)) return Kept::as_copy;
    if (errno == EEXIST) return Kept::not_at_all;
  }
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return Kept::moved;
  return Kept::not_at_all;
}

}  // namespace tessaryn
