#include "platform/baked_files.h"

#include <sys/mman.h>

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

std::size_t size_of(const std::filesystem::path& path) {
  std::error_code failure;
  const std::size_t size = file_size(path, failure);
  return failure ? 0 : size;
}

std::size_t required_size(const std::filesystem::path& path) {
  const std::size_t size = size_of(path);
  if (size == 0) give_up("the asset " + path.string() + " is missing; build the game again");
  return size;
}

}  // namespace

void require_baked_files() {
  std::istringstream names(std::string(BakedFile("manifest.txt").bytes()));
  for (std::string name; std::getline(names, name);) {
    if (!name.ends_with(".wav")) required_size(baked_path(name));
  }
}

BakedFile::BakedFile(const std::filesystem::path& name, Need need) : path_(baked_path(name)) {
  const std::size_t size = need == Need::required ? required_size(path_) : size_of(path_);
  if (size == 0) return;
  const FileDescriptor file(path_, O_RDONLY);
  void* memory = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.get(), 0);
  if (memory == MAP_FAILED) {
    if (need == Need::required) reject();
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
