#include "platform/baked_files.h"

#include <sys/mman.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <sstream>

#include "platform/complaints.h"
#include "platform/file_descriptor.h"

namespace tessaryn {
namespace {

std::filesystem::path baked_path(const std::filesystem::path& name) {
  static const auto folder =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / TESSARYN_BAKED_FROM_PROGRAM;
  return (folder / name).lexically_normal();
}

// A baked file as the folder holds it: its size, and the errno that says why it cannot be mapped, 0
// for one that is merely empty.
struct Found {
  std::size_t size;
  int error;
};

Found look_up(const std::filesystem::path& path) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return {0, errno};
  // A folder where a file belongs would only fail later, at the mapping, without saying why.
  if (S_ISDIR(status.st_mode)) return {0, EISDIR};
  return {static_cast<std::size_t>(status.st_size), 0};
}

// Only a file that is not there is missing: a folder that cannot be entered, or a file where a folder
// belongs, is told as the system tells it, since building again would not cure that.
[[noreturn]] void unreadable(const std::filesystem::path& path, int error) {
  if (error == ENOENT) give_up("the asset " + path.string() + " is missing; build the game again");
  give_up("the asset " + path.string() + " cannot be read: " + std::strerror(error));
}

std::size_t required_size(const std::filesystem::path& path) {
  const Found found = look_up(path);
  if (found.error != 0) unreadable(path, found.error);
  if (found.size == 0) give_up("the asset " + path.string() + " is empty; build the game again");
  return found.size;
}

}  // namespace

void require_baked_files() {
  std::istringstream names(std::string(BakedFile("manifest.txt").bytes()));
  for (std::string name; std::getline(names, name);) {
    if (!name.ends_with(".wav")) required_size(baked_path(name));
  }
}

BakedFile::BakedFile(const std::filesystem::path& name, Need need) : path_(baked_path(name)) {
  const std::size_t size = need == Need::required ? required_size(path_) : look_up(path_).size;
  if (size == 0) return;
  const FileDescriptor file(path_, O_RDONLY);
  void* memory = file ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.get(), 0) : MAP_FAILED;
  if (memory == MAP_FAILED) {
    if (need == Need::required) unreadable(path_, errno);
    return;
  }
  madvise(memory, size, MADV_WILLNEED);
  bytes_ = {static_cast<const char*>(memory), size};
}

BakedFile::~BakedFile() {
  if (!bytes_.empty()) munmap(const_cast<char*>(bytes_.data()), bytes_.size());
}

void BakedFile::reject() const {
  give_up("the asset " + path_.string() +
          " cannot be read; delete the build folder and build the game again");
}

}  // namespace tessaryn
