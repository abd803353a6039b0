#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace tessaryn {

struct TextureStatistics {
  std::size_t resident_bytes = 0;
  // The sprites and fonts that were drawn without having been warmed, and so held up a frame.
  std::vector<std::string_view> loaded_late;
};

}  // namespace tessaryn
