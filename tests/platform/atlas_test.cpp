#include "platform/atlas.h"

#include <gtest/gtest.h>

namespace tessaryn {
namespace {

constexpr int side = 24;

AtlasPage page_of(std::uint32_t seed) {
  std::vector<std::uint32_t> texels(side * side);
  for (std::uint32_t& texel : texels) texel = seed = seed * 1664525 + 1013904223;
  return AtlasPage::of(side, side, texels);
}

// The whole file: the table, and every page of every level. The texture store reads no more than the
// table and the pages of the sizes that its display draws, but each byte must be under some checksum.
void read_all_of(std::string_view file) {
  for (const AtlasLevel& level : decode_atlas(file)) {
    for (const AtlasPage& page : level.pages) page.texels();
  }
}

TEST(Atlas, RefusesAFileWithAnyOneByteOverwritten) {
  const AtlasCell cell{.place = {0, 0, side, side}, .texels = {0, 0, side, side}};
  const Atlas atlas{{.scale = 1, .cells = {cell, cell}, .pages = {page_of(1), page_of(2)}},
                    {.scale = 0.5, .cells = {cell, cell}, .pages = {page_of(3)}}};
  const std::string file = encode_atlas(atlas);
  ASSERT_NO_THROW(read_all_of(file));
  EXPECT_EQ(decode_atlas(file).at(1).pages.at(0).texels(), atlas[1].pages[0].texels());

  for (std::size_t at = 0; at < file.size(); ++at) {
    std::string damaged = file;
    damaged[at] ^= 0x5a;
    EXPECT_THROW(read_all_of(damaged), std::runtime_error) << "byte " << at << " of " << file.size();
  }
}

}  // namespace
}  // namespace tessaryn
