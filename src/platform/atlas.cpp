#include "platform/atlas.h"

#include <zstd.h>

#include <cstring>
#include <stdexcept>

namespace tessaryn {
namespace {

constexpr std::uint32_t signature = 0x324c5441;
constexpr int quickest_compression = 1;

void require(bool sound) {
  if (!sound) throw std::runtime_error("the atlas is damaged");
}

template <class Plain>
void put(std::string& bytes, const Plain& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

std::string_view take_bytes(std::string_view& bytes, std::size_t count) {
  require(count <= bytes.size());
  const std::string_view taken = bytes.substr(0, count);
  bytes.remove_prefix(count);
  return taken;
}

template <class Plain>
Plain take(std::string_view& bytes) {
  Plain value;
  std::memcpy(&value, take_bytes(bytes, sizeof value).data(), sizeof value);
  return value;
}

AtlasPage take_page(std::string_view& bytes) {
  AtlasPage page{.width = take<int>(bytes), .height = take<int>(bytes)};
  for (int side : {page.width, page.height}) require(side > 0 && side <= AtlasPage::longest_side);
  page.compressed = take_bytes(bytes, take<std::size_t>(bytes));
  return page;
}

AtlasLevel take_level(std::string_view& bytes) {
  AtlasLevel level{.scale = take<double>(bytes)};
  for (auto n = take<std::size_t>(bytes); n > 0; --n) level.cells.push_back(take<AtlasCell>(bytes));
  for (auto n = take<std::size_t>(bytes); n > 0; --n) level.pages.push_back(take_page(bytes));
  for (const AtlasCell& cell : level.cells) {
    require(cell.empty() || (cell.page >= 0 && cell.page < std::ssize(level.pages)));
  }
  return level;
}

}  // namespace

AtlasPage AtlasPage::of(int width, int height, std::span<const std::uint32_t> texels) {
  std::string compressed(ZSTD_compressBound(texels.size_bytes()), '\0');
  compressed.resize(ZSTD_compress(compressed.data(), compressed.size(), texels.data(), texels.size_bytes(),
                                  quickest_compression));
  return {width, height, std::move(compressed)};
}

std::vector<std::uint32_t> AtlasPage::texels() const {
  std::vector<std::uint32_t> result(width * height);
  const std::size_t size = std::span(result).size_bytes();
  require(ZSTD_decompress(result.data(), size, compressed.data(), compressed.size()) == size);
  return result;
}

std::string encode_atlas(const Atlas& atlas) {
  std::string bytes;
  put(bytes, signature);
  put(bytes, atlas.size());
  for (const AtlasLevel& level : atlas) {
    put(bytes, level.scale);
    put(bytes, level.cells.size());
    for (const AtlasCell& cell : level.cells) put(bytes, cell);
    put(bytes, level.pages.size());
    for (const AtlasPage& page : level.pages) {
      put(bytes, page.width);
      put(bytes, page.height);
      put(bytes, page.compressed.size());
      bytes += page.compressed;
    }
  }
  return bytes;
}

Atlas decode_atlas(std::string_view bytes) {
  require(take<std::uint32_t>(bytes) == signature);
  Atlas atlas;
  for (auto n = take<std::size_t>(bytes); n > 0; --n) atlas.push_back(take_level(bytes));
  require(!atlas.empty() && bytes.empty());
  return atlas;
}

}  // namespace tessaryn
