#include "platform/atlas.h"

#include <zstd.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace tessaryn {
namespace {

constexpr std::uint32_t signature = 0x334c5441;
constexpr int quickest_compression = 1;
// Far more than any atlas's cells take; a damaged size must not make the reader ask for gigabytes.
constexpr unsigned long long largest_table = 1 << 24;

void require(bool sound) {
  if (!sound) throw std::runtime_error("the atlas is damaged");
}

// A zstd frame that ends in a checksum of its content, so that a damaged byte is refused, not drawn.
std::string zstd_frame(std::string_view plain) {
  const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
  ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, quickest_compression);
  ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
  std::string frame(ZSTD_compressBound(plain.size()), '\0');
  const std::size_t size =
      ZSTD_compress2(context.get(), frame.data(), frame.size(), plain.data(), plain.size());
  if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
  frame.resize(size);
  return frame;
}

// Only a frame whose content fills `plain` exactly and whose checksum holds. Were the flag of the checksum
// cleared, its four bytes would be left over, which zstd refuses too.
void decompress(std::string_view frame, std::span<std::byte> plain) {
  require(ZSTD_decompress(plain.data(), plain.size(), frame.data(), frame.size()) == plain.size());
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

// The table of an atlas: every size, cell and page, and how long each page's frame is.
std::string table_of(const Atlas& atlas) {
  std::string table;
  put(table, atlas.size());
  for (const AtlasLevel& level : atlas) {
    put(table, level.scale);
    put(table, level.cells.size());
    for (const AtlasCell& cell : level.cells) put(table, cell);
    put(table, level.pages.size());
    for (const AtlasPage& page : level.pages) {
      put(table, page.width);
      put(table, page.height);
      put(table, page.compressed.size());
    }
  }
  return table;
}

std::string take_table(std::string_view& bytes) {
  const std::string_view frame = take_bytes(bytes, take<std::size_t>(bytes));
  const unsigned long long size = ZSTD_getFrameContentSize(frame.data(), frame.size());
  require(size <= largest_table);
  std::string table(size, '\0');
  decompress(frame, std::as_writable_bytes(std::span(table)));
  return table;
}

AtlasPage take_page(std::string_view& table, std::string_view& pages) {
  AtlasPage page{.width = take<int>(table), .height = take<int>(table)};
  for (int side : {page.width, page.height}) require(side > 0 && side <= AtlasPage::longest_side);
  page.compressed = take_bytes(pages, take<std::size_t>(table));
  return page;
}

AtlasLevel take_level(std::string_view& table, std::string_view& pages) {
  AtlasLevel level{.scale = take<double>(table)};
  for (auto n = take<std::size_t>(table); n > 0; --n) level.cells.push_back(take<AtlasCell>(table));
  for (auto n = take<std::size_t>(table); n > 0; --n) level.pages.push_back(take_page(table, pages));
  for (const AtlasCell& cell : level.cells) {
    require(cell.empty() || (cell.page >= 0 && cell.page < std::ssize(level.pages)));
  }
  return level;
}

}  // namespace

AtlasPage AtlasPage::of(int width, int height, std::span<const std::uint32_t> texels) {
  return {width, height, zstd_frame({reinterpret_cast<const char*>(texels.data()), texels.size_bytes()})};
}

std::vector<std::uint32_t> AtlasPage::texels() const {
  std::vector<std::uint32_t> result(width * height);
  decompress(compressed, std::as_writable_bytes(std::span(result)));
  return result;
}

// The signature, the table in a frame of its own, so that zstd's checksum guards it as well, and the
// pages' frames one after another.
std::string encode_atlas(const Atlas& atlas) {
  std::string bytes;
  put(bytes, signature);
  const std::string table = zstd_frame(table_of(atlas));
  put(bytes, table.size());
  bytes += table;
  for (const AtlasLevel& level : atlas) {
    for (const AtlasPage& page : level.pages) bytes += page.compressed;
  }
  return bytes;
}

Atlas decode_atlas(std::string_view bytes) {
  require(take<std::uint32_t>(bytes) == signature);
  const std::string table_bytes = take_table(bytes);
  std::string_view table = table_bytes;
  Atlas atlas;
  for (auto n = take<std::size_t>(table); n > 0; --n) atlas.push_back(take_level(table, bytes));
  require(!atlas.empty() && table.empty() && bytes.empty());
  return atlas;
}

}  // namespace tessaryn
