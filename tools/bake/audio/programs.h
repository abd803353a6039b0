// Running the outside programs (sox, abc2midi, fluidsynth), without a shell, and the files they exchange.
#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tessaryn::audio {

using Words = std::vector<std::string>;

Words split_words(std::string_view text);

// A temporary folder in which programs run; it is removed with all that they left there.
class Workshop {
 public:
  Workshop();
  ~Workshop();
  Workshop(const Workshop&) = delete;
  Workshop& operator=(const Workshop&) = delete;

  std::string file(std::string_view name) const { return folder_ / name; }

  // Runs the command made of `pieces` and returns what it printed. Throws if it fails.
  std::string run(std::initializer_list<Words> pieces) const;

 private:
  std::filesystem::path folder_;
};

// Raw files hold samples just as they lie in memory.
template <typename Sample>
std::vector<Sample> read_raw(const std::filesystem::path& file) {
  std::vector<Sample> samples(std::filesystem::file_size(file) / sizeof(Sample));
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(Sample))) {
    throw std::runtime_error("cannot read " + file.string());
  }
  return samples;
}

template <typename Sample>
void write_raw(const std::vector<Sample>& samples, const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary);
  if (!out.write(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(Sample)).flush()) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace tessaryn::audio
