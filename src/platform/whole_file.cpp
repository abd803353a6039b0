#include "platform/whole_file.h"

#include <sys/file.h>

#include <cerrno>
#include <system_error>

#include "platform/file_descriptor.h"

namespace tessaryn {
namespace {

void require(bool success) {
  if (!success) throw std::system_error(errno, std::generic_category());
}

void write_and_flush(const std::filesystem::path& path, std::string_view content) {
  const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  require(static_cast<bool>(file));
  while (!content.empty()) {
    const ssize_t written = write(file.get(), content.data(), content.size());
    require(written > 0);
    content.remove_prefix(written);
  }
  require(fsync(file.get()) == 0);
}

}  // namespace

std::string read_whole_file(const std::filesystem::path& path) {
  if (!exists(path)) return {};
  std::string content(file_size(path), '\0');
  const FileDescriptor file(path, O_RDONLY);
  require(static_cast<bool>(file));
  std::size_t filled = 0;
  while (const ssize_t count = read(file.get(), content.data() + filled, content.size() - filled)) {
    require(count > 0);
    filled += count;
  }
  content.resize(filled);
  return content;
}

void replace_whole_file(const std::filesystem::path& path, std::string_view content) {
  // If the player has made the file a link, it is the file behind the link that changes.
  const auto target = weakly_canonical(absolute(path));
  create_directories(target.parent_path());
  // The lock keeps a second running game from writing into the same draft.
  const FileDescriptor folder(target.parent_path(), O_RDONLY | O_DIRECTORY);
  flock(folder.get(), LOCK_EX);

  const std::filesystem::path draft = target.string() + ".tmp";
  try {
    write_and_flush(draft, content);
    rename(draft, target);
  } catch (const std::system_error&) {
    unlink(draft.c_str());
    throw;
  }
  fsync(folder.get());
}

}  // namespace tessaryn
