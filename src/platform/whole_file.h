// Reads and writes a small file in one piece. Both throw std::system_error when they cannot.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tessaryn {

// Empty if there is no such file.
std::string read_whole_file(const std::filesystem::path& path);

// Writes a draft beside the file, flushes it to the disk and renames it into place.
void replace_whole_file(const std::filesystem::path& path, std::string_view content);

}  // namespace tessaryn
