// The files that the build has baked. They are found from the program's own place, whatever the
// working directory.
#pragma once

#include <filesystem>
#include <string_view>

namespace tessaryn {

// Gives up if a picture or a font is missing or cannot be read: better at the start than in the middle of a
// battle. The game plays on without a sound, so the mixer looks at those itself.
void require_baked_files();

// One of them, mapped into memory.
class BakedFile {
 public:
  enum class Need { required, optional };

  // A required file that cannot be mapped makes the game give up; an optional one has no bytes.
  explicit BakedFile(const std::filesystem::path& name, Need need = Need::required);
  BakedFile(const BakedFile&) = delete;
  BakedFile& operator=(const BakedFile&) = delete;
  ~BakedFile();

  const std::filesystem::path& path() const { return path_; }
  std::string_view bytes() const { return bytes_; }
  [[noreturn]] void reject() const;

 private:
  std::filesystem::path path_;
  std::string_view bytes_;
};

}  // namespace tessaryn
