#include "platform/whole_file.h"

#include <dirent.h>
#include <stdio.h>
#include <sys/random.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <functional>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/file_descriptor.h"

namespace tessaryn {
namespace {

void require(bool success) {
  if (!success) throw std::system_error(errno, std::generic_category());
}

bool same_time(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Beyond this a file is not copied, which could take a long while.
constexpr off_t largest_copy = 64 << 20;

constexpr std::string_view draft_mark = ".draft-";
constexpr std::string_view swap_mark = ".swap-";
constexpr std::size_t name_digits = 16;
// Names are drawn at random, so that this many taken ones in a row say that something is wrong.
constexpr int most_fresh_names = 100;

// A name of the file's name, a mark and sixteen hexadecimal digits drawn at random.
std::string fresh_name(std::string_view file_name, std::string_view mark) {
  std::uint64_t number = 0;
  if (getrandom(&number, sizeof number, GRND_NONBLOCK) != sizeof number) {
    static std::atomic<std::uint64_t> drafts = 0;
    number = static_cast<std::uint64_t>(getpid()) << 40 ^
             std::chrono::steady_clock::now().time_since_epoch().count() ^ ++drafts * 0x9e3779b97f4a7c15;
  }
  char digits[name_digits] = {};
  const auto end = std::to_chars(std::begin(digits), std::end(digits), number, 16).ptr;
  std::rotate(std::begin(digits), end, std::end(digits));
  std::fill(std::begin(digits), std::begin(digits) + (std::end(digits) - end), '0');
  return std::string(file_name).append(mark).append(digits, name_digits);
}

bool is_fresh_name(std::string_view name, std::string_view file_name, std::string_view mark) {
  if (!name.starts_with(file_name)) return false;
  name.remove_prefix(file_name.size());
  if (!name.starts_with(mark)) return false;
  name.remove_prefix(mark.size());
  return name.size() == name_digits &&
         std::ranges::all_of(name, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A new file under a name that nothing in the folder has, which it tells.
FileDescriptor new_draft(int folder, std::string_view file_name, mode_t mode, std::string& name) {
  for (int attempt = 1;; ++attempt) {
    name = fresh_name(file_name, draft_mark);
    FileDescriptor file(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode);
    if (file || errno != EEXIST || attempt == most_fresh_names) return file;
  }
}

}  // namespace

void make_the_owners(int file) {
  struct stat status {};
  if (fstat(file, &status) == 0 && (status.st_mode & (S_IRUSR | S_IWUSR)) != (S_IRUSR | S_IWUSR))
    require(fchmod(file, (status.st_mode & 07777) | S_IRUSR | S_IWUSR) == 0);
}

namespace {

// As many bytes as there are, up to the count.
std::size_t read_up_to(int file, char* bytes, std::size_t count) {
  std::size_t filled = 0;
  while (filled < count) {
    const ssize_t got = read_some(file, bytes + filled, count - filled);
    if (got == 0) break;
    require(got > 0);
    filled += got;
  }
  return filled;
}

void write_whole(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write_some(file, bytes.data(), bytes.size());
    require(written > 0);
    bytes.remove_prefix(written);
  }
}

// A name that a file system without second names or swaps still lets the game keep what stands there
// under: a link or a file that is not too large, but never a folder.
bool no_second_names(int failure) {
  return failure == EPERM || failure == EXDEV || failure == EMLINK || failure == EOPNOTSUPP ||
         failure == ENOSYS;
}
bool no_swapping(int failure) { return failure == EINVAL || failure == ENOSYS || failure == EOPNOTSUPP; }

// Gives a file another name, where nothing has it, in one step; false, with errno, where it cannot. A
// file system that cannot say "unless it is taken" is asked first, which is sound where the folder is
// the writer's alone.
bool rename_without_replacing(int folder, const std::string& from, const std::string& to) {
  if (renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (!no_swapping(errno)) return false;
  struct stat status {};
  if (fstatat(folder, to.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EEXIST;
    return false;
  }
  return errno == ENOENT && renameat(folder, from.c_str(), folder, to.c_str()) == 0;
}

// A copy, flushed to the disk, that never replaces anything and is whole once it has its name; false,
// with errno, where it cannot be made. A file is copied under a draft's name first, so that a copy cut
// short goes as a draft does.
bool copy_whole(int folder, const std::string& from, const std::string& to) {
  struct stat status {};
  if (fstatat(folder, from.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return false;
  if (S_ISLNK(status.st_mode)) {
    std::string target(status.st_size + 1, '\0');
    const ssize_t length = readlinkat(folder, from.c_str(), target.data(), target.size());
    if (length < 0) return false;
    target.resize(length);
    return symlinkat(target.c_str(), folder, to.c_str()) == 0;
  }
  if (!S_ISREG(status.st_mode) || status.st_size > largest_copy) {
    errno = S_ISREG(status.st_mode) ? EFBIG : EOPNOTSUPP;
    return false;
  }
  const FileDescriptor source(folder, from, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
  if (!source) return false;
  std::string draft;
  FileDescriptor copy = new_draft(folder, from, 0600, draft);
  if (!copy) return false;
  try {
    char buffer[1 << 16];
    while (const std::size_t count = read_up_to(source.get(), buffer, sizeof buffer))
      write_whole(copy.get(), {buffer, count});
    require(fchmod(copy.get(), status.st_mode & 07777) == 0);
    require(flush_file(copy.get()) == 0);
    require(copy.close());
    require(rename_without_replacing(folder, draft, to));
    return true;
  } catch (const std::system_error& failure) {
    unlinkat(folder, draft.c_str(), 0);
    errno = failure.code().value();
    return false;
  }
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

std::optional<FileAttributes> FileAttributes::of(int folder, const std::filesystem::path& name) {
  struct stat status {};
  if (fstatat(folder, name.c_str(), &status, 0) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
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
    const ssize_t count = read_some(file.get(), whole.bytes.data() + filled, whole.bytes.size() - filled);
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

std::filesystem::path behind_links(const std::filesystem::path& path) {
  constexpr int most_links = 40;
  std::filesystem::path target = path;
  for (int link = 0; link <= most_links; ++link) {
    struct stat status {};
    if (lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return target;
    std::string leads_to(status.st_size + 1, '\0');
    const ssize_t length = readlink(target.c_str(), leads_to.data(), leads_to.size());
    require(length >= 0);
    leads_to.resize(length);
    target = target.parent_path() / leads_to;
  }
  throw std::system_error(ELOOP, std::generic_category());
}

bool alike(const std::filesystem::path& one, const std::filesystem::path& other) {
  struct stat a {
  }, b{};
  if (lstat(one.c_str(), &a) != 0 || lstat(other.c_str(), &b) != 0) return false;
  if (a.st_dev == b.st_dev && a.st_ino == b.st_ino) return true;
  if ((a.st_mode & S_IFMT) != (b.st_mode & S_IFMT) || a.st_size != b.st_size) return false;
  std::error_code failure;
  if (S_ISLNK(a.st_mode)) return read_symlink(one, failure) == read_symlink(other, failure) && !failure;
  if (!S_ISREG(a.st_mode)) return false;
  const FileDescriptor first(one, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
  const FileDescriptor second(other, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
  if (!first || !second) return false;
  try {
    char bytes[2][1 << 15];
    for (;;) {
      const std::size_t count = read_up_to(first.get(), bytes[0], sizeof bytes[0]);
      if (read_up_to(second.get(), bytes[1], sizeof bytes[1]) != count ||
          !std::equal(bytes[0], bytes[0] + count, bytes[1]))
        return false;
      if (count == 0) return true;
    }
  } catch (const std::system_error&) {
    return false;
  }
}

bool is_draft_name(std::string_view name, std::string_view file_name) {
  return is_fresh_name(name, file_name, draft_mark);
}

bool is_swap_name(std::string_view name, std::string_view file_name) {
  return is_fresh_name(name, file_name, swap_mark);
}

void tidy_up_after_a_kill(int folder, std::string_view file_name, const Leftovers& leftovers) {
  DIR* entries = list_folder(folder, ".");
  if (!entries) return;
  std::vector<std::string> drafts;
  std::vector<std::string> swaps;
  while (const dirent* entry = readdir(entries)) {
    struct stat status {};
    const std::string_view name = entry->d_name;
    const bool swap = leftovers.swaps && is_swap_name(name, file_name);
    if ((is_draft_name(name, file_name) || swap) &&
        fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
      // A draft, under either name, holds nothing but what the writer was writing.
      if (S_ISREG(status.st_mode) && (!swap || leftovers.swaps->is_draft(name))) drafts.emplace_back(name);
      else if (swap) swaps.emplace_back(name);
    }
  }
  closedir(entries);
  for (const std::string& name : drafts) unlinkat(folder, name.c_str(), 0);
  for (const std::string& name : swaps)
    rename_without_replacing(folder, name, leftovers.swaps->free_kept_name());
  if (!swaps.empty()) flush_file(folder);
}

DIR* list_folder(int at, const std::filesystem::path& path) {
  const int listing = open_file(at, path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (listing < 0) return nullptr;
  DIR* entries = fdopendir(listing);
  if (!entries) close(listing);
  return entries;
}

// A file system that keeps no list of a folder's own to flush says so with EINVAL.
void flush_folder(int folder) { require(flush_file(folder) == 0 || errno == EINVAL); }

Draft::Draft(int folder, std::string name, std::string_view content, std::optional<FileAttributes> attributes)
    : folder_(folder), name_(std::move(name)) {
  // Readable by its owner alone until it has the attributes of the file it replaces.
  FileDescriptor file = new_draft(folder_, name_, attributes ? 0600 : 0666, own_name_);
  require(static_cast<bool>(file));
  try {
    if (attributes) {
      // Only a privileged game may give a file away; the group may still be one of the player's own.
      if (fchown(file.get(), attributes->owner, attributes->group) != 0)
        fchown(file.get(), -1, attributes->group);
      require(fchmod(file.get(), attributes->mode) == 0);
    } else {
      make_the_owners(file.get());
    }
    write_whole(file.get(), content);
    require(flush_file(file.get()) == 0);
    require(file.close());
  } catch (const std::system_error&) {
    unlinkat(folder_, own_name_.c_str(), 0);
    throw;
  }
}

Draft::~Draft() {
  if (!placed_) unlinkat(folder_, own_name_.c_str(), 0);
}

FileDescriptor Draft::open() const { return FileDescriptor(folder_, own_name_, O_RDONLY | O_NOFOLLOW); }

void Draft::put_in_place() {
  require(renameat(folder_, own_name_.c_str(), folder_, name_.c_str()) == 0);
  placed_ = true;
  flush_folder(folder_);
}

Kept Draft::put_in_place_keeping(std::string& kept, const std::function<std::string()>& free_name) {
  const auto in_place_beside = [&](Kept how) {
    try {
      put_in_place();
    } catch (const std::system_error&) {
      // The old file still stands where it stood, so the other name is the game's own to take back.
      if (!placed_) unlinkat(folder_, kept.c_str(), 0);
      throw;
    }
    return how;
  };
  // Each way tries the next free name where the one it was given is taken meanwhile.
  const auto under_a_free_name = [&](const auto& keep) {
    for (int attempt = 0; attempt < most_fresh_names; ++attempt) {
      if (keep()) return true;
      if (errno != EEXIST) return false;
      kept = free_name();
    }
    return false;
  };

  // A second name never replaces anything, and a link gets one of its own, not its target's.
  if (under_a_free_name([&] { return linkat(folder_, name_.c_str(), folder_, kept.c_str(), 0) == 0; }))
    return in_place_beside(Kept::as_second_name);
  // A folder has no second names, nor has every file system, nor is every file the game's to link.
  if (!no_second_names(errno)) return Kept::not_at_all;

  // Else the two change places in one step, under a name of the swap's own: until they have, it holds
  // the draft, and after, what stood at the name, until that has the other name.
  std::string swap;
  for (int attempt = 0; attempt < most_fresh_names; ++attempt) {
    swap = fresh_name(name_, swap_mark);
    if (renameat2(folder_, own_name_.c_str(), folder_, swap.c_str(), RENAME_NOREPLACE) == 0) {
      own_name_ = swap;
      break;
    }
    if (errno != EEXIST) break;
  }
  if (own_name_ == swap && renameat2(folder_, swap.c_str(), folder_, name_.c_str(), RENAME_EXCHANGE) == 0) {
    placed_ = true;
    // Where that cannot be, the next to hold the folder keeps it under a name of its own.
    under_a_free_name([&] { return rename_without_replacing(folder_, swap, kept); });
    flush_folder(folder_);
    return Kept::swapped;
  }
  if (!no_swapping(errno)) return Kept::not_at_all;

  // Else beside a copy.
  if (!under_a_free_name([&] { return copy_whole(folder_, name_, kept); })) return Kept::not_at_all;
  return in_place_beside(Kept::as_copy);
}

}  // namespace tessaryn
