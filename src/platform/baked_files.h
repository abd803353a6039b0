// The files that the build has baked. They are found from the program's own place, whatever the
// working directory.
#pragma once

#include <filesystem>
#include <string_view>

namespace tessaryn {

// Gives up if any is missing: better at the start than in the middle of a battle.
void require_baked_files();

// One of them, mapped into memory. Gives up if it cannot be.
class BakedFile {
 public:
  explicit BakedFile(const std::filesystem::path& name);
  BakedFile(const BakedFile&) = delete;
  BakedFile& operator=(const BakedFile&) = delete;
  ~BakedFile();

  std::string_view bytes() const { return bytes_; }
  [[noreturn]] void reject() const;

 private:
  std::filesystem::path path_;
  std::string_view bytes_;
};

}  // namespace tessaryn
