// The names beside a save under which the game keeps whole a file that no save can be written into, so
// that a new save can take its place: the save's name and ".kept", then ".kept-2", ".kept-3" and on. A
// file that stands whole under one of them already is not kept again.
#pragma once

#include <filesystem>
#include <string>

#include "platform/whole_file.h"

namespace tessaryn {

class KeptNames {
 public:
  explicit KeptNames(std::filesystem::path file);

  // The name that what stands at the save's path is to be kept under, and whether it stands whole under
  // that name already.
  struct Choice {
    std::filesystem::path name;
    bool already = false;
  };
  // Looks through every kept name, whatever gaps stand between them, for one that holds what stands at
  // the save's path whole already; else the first free one.
  const Choice& choose();
  const Choice& chosen() const { return choice_; }

  // What became of keeping the file, as a new file took its place, and why it could not be kept.
  struct Keeping {
    Kept how = Kept::not_at_all;
    int failure = 0;
  };
  // Puts the draft in place of what stands at the save's path, keeping that whole under the name chosen,
  // unless the player has taken it away from there since; under the next free name where that has been
  // taken meanwhile, which it says once the file stands under it. Throws std::system_error where the
  // draft could not be put in place; where the file could not be kept, nothing changes.
  [[nodiscard]] Keeping keep_while_placing(Draft& draft);

  // Where a game killed while keeping the file left it, the next free name.
  std::string next_free() const { return numbered(free_number()).filename(); }

 private:
  std::filesystem::path numbered(int number) const;
  int free_number() const;
  bool is_kept_name(const std::filesystem::path& path) const;
  // Says which name serves where the one chosen was taken.
  void served_by(const std::string& name);

  std::filesystem::path file_;
  Choice choice_;
};

}  // namespace tessaryn
