// Finding the sources, writing the results, and saying which file a fault is in.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
}

namespace tessaryn::bake {

using Path = std::filesystem::path;

struct FileError : std::runtime_error {
  FileError(const Path& file, const std::string& what) : runtime_error(file.string() + ": " + what) {}
};

// Does some work on a file; whatever goes wrong in it is reported with the file's name.
template <class Work>
auto working_on(const Path& file, Work work) {
  try {
    return work();
  } catch (const FileError&) {
    throw;
  } catch (const std::exception& error) {
    throw FileError(file, error.what());
  }
}

// At any depth, sorted; none if there is no such folder.
std::vector<Path> files_in(const Path& folder, std::string_view extension);

void load_xml(const Path& file, pugi::xml_document& document);

// Others see the old file or the new one, never a part. A file that would not change is left alone.
void write_file(const Path& file, std::string_view content);

}  // namespace tessaryn::bake
