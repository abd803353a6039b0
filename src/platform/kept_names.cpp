/*
 * Compares what stands at the save's path with the copies kept before, and has a draft replace it
 * under the outcome. choose() stores its pick in choice_; keep_while_placing() acts on that pick,
 * makes one first if there is none, and corrects it if the file ended up under another name.
 */
#include "platform/kept_names.h"

#include <dirent.h>

#include <system_error>
#include <utility>
#include <vector>

#include "platform/complaints.h"

namespace tessaryn {

KeptNames::KeptNames(std::filesystem::path file) : file_(std::move(file)) {}

std::filesystem::path KeptNames::numbered(int number) const {
  return file_.string() + (number == 1 ? ".kept" : ".kept-" + std::to_string(number));
}

int KeptNames::free_number() const {
  std::error_code failure;
  // The status is that of the link itself, so a link that leads nowhere still counts as taken.
  int number = 1;
  while (std::filesystem::exists(std::filesystem::symlink_status(numbered(number), failure))) ++number;
  return number;
}

bool KeptNames::is_kept_name(const std::filesystem::path& path) const {
  const std::string name = path.string();
  const std::string first = numbered(1).string();
  const std::string prefix = first + "-";
  // With a first name of a.kept, a.kept-12 passes, but a.kept- and a.kept-2x do not.
  return name == first || (name.size() > prefix.size() && name.starts_with(prefix) &&
                           name.find_first_not_of("0123456789", prefix.size()) == std::string::npos);
}

const KeptNames::Choice& KeptNames::choose() {
  const std::filesystem::path folder = file_.parent_path();
  if (DIR* entries = list_folder(folder)) {
    std::vector<std::filesystem::path> kept;
    while (const dirent* entry = readdir(entries)) {
      if (is_kept_name(folder / entry->d_name)) kept.push_back(folder / entry->d_name);
    }
    closedir(entries);
    for (const std::filesystem::path& name : kept) {
      if (alike(file_, name)) return choice_ = {.name = name, .already = true};
    }
  }
  return choice_ = {.name = numbered(free_number()), .already = false};
}

KeptNames::Keeping KeptNames::keep_while_placing(Draft& draft) {
  // A match found earlier is compared again, since either file may have changed; replacing the
  // save on a stale match would lose its only whole copy.
  if (choice_.name.empty() || (choice_.already && !alike(file_, choice_.name))) choose();
  // Left so by a game that was killed between the two.
  if (choice_.already) {
    draft.put_in_place();
    return {.how = Kept::already};
  }
  std::string kept = choice_.name.filename();
  Keeping keeping;
  try {
    keeping.how = draft.put_in_place_keeping(kept, [this] { return next_free(); });
    // Read straight after the call, before another can overwrite errno.
    keeping.failure = errno;
  } catch (const std::system_error&) {
    // In place, but the folder that lists it could not be flushed.
    if (draft.placed()) served_by(kept);
    throw;
  }
  if (keeping.how != Kept::not_at_all) served_by(kept);
  return keeping;
}

void KeptNames::served_by(const std::string& name) {
  if (name == choice_.name.filename()) return;
  // The new path is built from the old one's folder before the exchange overwrites that.
  const std::filesystem::path taken = std::exchange(choice_.name, choice_.name.parent_path() / name);
  complain(taken.string() + " is taken; keeping " + file_.string() + " as " + choice_.name.string() +
           " instead");
}

}  // namespace tessaryn
