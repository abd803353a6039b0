/*
 * Finds source files, parses XML and writes results. A file that cannot be opened or parsed raises
 * a FileError that names it. load_xml and write_file share read_file: one to get its text, the
 * other to compare the disk with the new content before it touches anything.
 */
#include "bake/files.h"

#include <pugixml.hpp>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tessaryn::bake {
namespace {

std::string read_file(const Path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw FileError(file, "cannot be read");
  std::ostringstream content;
  content << stream.rdbuf();
  return std::move(content).str();
}

}  // namespace

std::vector<Path> files_in(const Path& folder, std::string_view extension) {
  std::vector<Path> files;
  if (!is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  // The directory iterator promises no order; sorting gives the same one on each run.
  std::ranges::sort(files);
  return files;
}

void load_xml(const Path& file, pugi::xml_document& document) {
  const std::string text = read_file(file);
  const auto result = document.load_string(text.c_str());
  if (result) return;
  const auto line = std::ranges::count(text.substr(0, result.offset), '\n') + 1;
  throw FileError(file, "line " + std::to_string(line) + ": " + result.description());
}

void write_file(const Path& file, std::string_view content) {
  if (exists(file) && read_file(file) == content) return;
  create_directories(absolute(file).parent_path());
  // The draft lies beside the target, so the rename stays within one file system and swaps the
  // file in one step. The thread's id keeps two threads from sharing a draft.
  const Path draft = file.string() + "." + std::to_string(gettid());
  std::ofstream stream(draft, std::ios::binary);
  stream << content;
  // Closing flushes what is still buffered, so a full disk shows up in the check below and not
  // after the rename.
  stream.close();
  if (!stream) throw FileError(file, "cannot be written");
  rename(draft, file);
}

}  // namespace tessaryn::bake
