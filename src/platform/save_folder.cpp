#include "platform/save_folder.h"

#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/whole_file.h"

namespace tessaryn {
namespace {

// Why a folder could not be made: the folder on the way that could not be, the last link on the way, if
// any, and where that leads, and the folder that the whole path would have been behind the links.
struct Unmade {
  int failure = 0;
  std::filesystem::path at;
  std::filesystem::path link;
  std::filesystem::path leads_to;
  std::filesystem::path whole;
};

// Makes the folders missing on the way to a path, each flushed into the folder that lists it, so that a
// new save's folder is no less on the disk than the save. A link on the way that leads to a folder not
// made yet, as one into a sync folder can, is followed, and that folder made where it leads.
std::optional<Unmade> make_folders(const std::filesystem::path& path) {
  constexpr int most_links = 40;
  std::error_code failure;
  const std::filesystem::path whole = std::filesystem::absolute(path, failure);
  if (failure) return Unmade{.failure = failure.value(), .at = path, .whole = path};
  // What is left to walk, last step first, from a folder that is no link and stands.
  std::vector<std::filesystem::path> ahead(whole.begin(), whole.end());
  std::reverse(ahead.begin(), ahead.end());
  std::filesystem::path at = ahead.back();
  ahead.pop_back();
  std::filesystem::path next;
  Unmade unmade;
  const auto failed = [&](int failure) {
    unmade.failure = failure;
    unmade.at = next;
    unmade.whole = next;
    for (auto step = ahead.rbegin(); step != ahead.rend(); ++step) unmade.whole /= *step;
    unmade.whole = unmade.whole.lexically_normal();
    return unmade;
  };
  for (int turns = 0; !ahead.empty();) {
    const std::filesystem::path step = std::move(ahead.back());
    ahead.pop_back();
    if (step.empty() || step == ".") continue;
    if (step == "..") {
      at = at.parent_path();
      continue;
    }
    next = at / step;
    struct stat status {};
    if (lstat(next.c_str(), &status) != 0) {
      if (errno != ENOENT) return failed(errno);
      if (mkdir(next.c_str(), 0777) != 0) {
        // Made meanwhile, by someone else: looked at again.
        if (errno != EEXIST || ++turns > most_links) return failed(errno);
        ahead.push_back(step);
        continue;
      }
      // The owner's to write, whatever the mask of new files says.
      struct stat made {};
      if (lstat(next.c_str(), &made) != 0 ||
          ((made.st_mode & S_IRWXU) != S_IRWXU && chmod(next.c_str(), (made.st_mode & 07777) | S_IRWXU) != 0))
        return failed(errno);
      const FileDescriptor parent(at, O_RDONLY | O_DIRECTORY);
      if (!parent) return failed(errno);
      try {
        flush_folder(parent.get());
      } catch (const std::system_error& error) {
        return failed(error.code().value());
      }
      at = next;
    } else if (S_ISLNK(status.st_mode)) {
      if (++turns > most_links) return failed(ELOOP);
      std::string leads_to(status.st_size + 1, '\0');
      const ssize_t length = readlink(next.c_str(), leads_to.data(), leads_to.size());
      if (length < 0) return failed(errno);
      leads_to.resize(length);
      const std::filesystem::path target(leads_to);
      unmade.link = next;
      unmade.leads_to = (at / target).lexically_normal();
      if (target.is_absolute()) at = target.root_path();
      for (auto part = std::make_reverse_iterator(target.end());
           part != std::make_reverse_iterator(target.begin()); ++part) {
        if (!part->has_root_directory() && !part->has_root_name()) ahead.push_back(*part);
      }
    } else if (S_ISDIR(status.st_mode)) {
      at = next;
    } else {
      return failed(ENOTDIR);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<FolderIdentity> FolderIdentity::of(const std::filesystem::path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return std::nullopt;
  return FolderIdentity{status.st_dev, status.st_ino};
}

Lock lock_for_this_game(int file) {
  if (lock_file(file, LOCK_EX | LOCK_NB) == 0) return Lock::held;
  return errno == EWOULDBLOCK ? Lock::in_use : Lock::unlockable;
}

SaveFolder::SaveFolder(std::filesystem::path path, bool make, bool hold) : path_(std::move(path)) {
  if (make) {
    if (const std::optional<Unmade> unmade = make_folders(path_)) {
      failure_ = "cannot be made";
      if (!unmade->link.empty()) {
        // Where a link leads the way, what stood in it.
        failure_ += " at " + unmade->whole.string();
        failure_ += unmade->whole == unmade->leads_to
                        ? ", where the link " + unmade->link.string() + " leads"
                        : ", through the link " + unmade->link.string() + " to " + unmade->leads_to.string();
        if (unmade->at != unmade->whole) failure_ += ", as " + unmade->at.string() + " cannot be made";
      }
      failure_ += std::string(" (") + std::strerror(unmade->failure) + ")";
      return;
    }
  }
  descriptor_.emplace(path_, O_RDONLY | O_DIRECTORY);
  struct stat status {};
  if (!*descriptor_ || fstat(descriptor_->get(), &status) != 0) {
    failure_ = std::string("cannot be opened (") + std::strerror(errno) + ")";
    descriptor_.reset();
    return;
  }
  identity_ = {status.st_dev, status.st_ino};
  state_ = State::open;
  if (!hold) return;
  switch (lock_for_this_game(descriptor_->get())) {
    case Lock::held: state_ = State::held; break;
    case Lock::in_use:
      state_ = State::in_use;
      descriptor_.reset();
      break;
    case Lock::unlockable: failure_ = std::string("cannot be locked (") + std::strerror(errno) + ")"; break;
  }
}

}  // namespace tessaryn
