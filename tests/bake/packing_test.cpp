/*
 * Packs pictures into atlas pages and checks that the pixels can be found again. The first test
 * sends the atlas through encoding and decoding before it looks at anything, so it covers the file
 * format as well as the packing. The second checks the empty corners noted for a cell.
 */
#include "bake/packing.h"

#include <gtest/gtest.h>

namespace tessaryn::bake {
namespace {

TEST(Packing, KeepsEveryPixelInItsPlaceAcrossPagesAndThroughTheFile) {
  constexpr int side = 2200;
  const Rect bounds = Rect::around({}, {side, side});
  std::vector<Picture> frames(5, Picture(side, side));
  // Ink in opposite corners forces the full 2200 by 2200 to be kept. Frame 1 is nearly as large
  // and takes a second page, frame 3 repeats it, and frame 4 stays blank.
  frames[0].at(0, 0) = frames[0].at(side - 1, side - 1) = 0xff000001;
  frames[1].at(40, 9) = frames[1].at(2150, 2190) = 0xff000002;
  frames[2].at(700, 300) = frames[2].at(705, 301) = 0x80000003;
  frames[3] = frames[1];

  const std::string file = encode_atlas({pack(frames, bounds, 1)});
  const AtlasLevel level = decode_atlas(file).at(0);
  EXPECT_EQ(level.pages.size(), 2u);
  // The ink spans 6 by 2 pixels; the cell is 2 larger each way.
  EXPECT_EQ(level.cells[2].texels.size(), (Vec2{8, 4}));
  EXPECT_EQ(level.cells[3].texels, level.cells[1].texels);
  EXPECT_TRUE(level.cells[4].empty());

  for (int frame = 0; frame < 4; ++frame) {
    const AtlasCell& cell = level.cells[frame];
    const AtlasPage& page = level.pages[cell.page];
    const auto texels = page.texels();
    // Leads from a texel on the page to its pixel in the picture: off the cell's corner on the
    // page, onto its place within the bounds.
    const Vec2 shift = cell.place.corner() - bounds.corner() - cell.texels.corner();
    Picture unpacked(side, side);
    for (int y = cell.texels.top; y < cell.texels.bottom; ++y) {
      for (int x = cell.texels.left; x < cell.texels.right; ++x) {
        unpacked.at(x + shift.x, y + shift.y) = texels[y * page.width + x];
      }
    }
    EXPECT_TRUE(unpacked.pixels == frames[frame].pixels) << "frame " << frame;
  }
  EXPECT_THROW(decode_atlas(file.substr(0, file.size() - 1)), std::runtime_error);
}

TEST(Packing, MarksTheCornersThatNoInkReaches) {
  Picture picture(100, 60);
  for (auto [x, y] : {std::pair{0, 0}, {99, 40}, {20, 59}, {95, 59}}) picture.at(x, y) = 0x01000000;
  const AtlasLevel level = pack({&picture, 1}, {0, 0, 100, 60}, 1);
  // Clockwise from the top left. Ink at (99, 40) is 40 pixels below the top right corner and
  // leaves 39 clear; (20, 59) leaves 19 at the bottom left. The gap of 4 at the bottom right
  // counts as 0.
  EXPECT_EQ(level.cells[0].clear_corners, (std::array{0, 39, 0, 19}));
}

}  // namespace
}  // namespace tessaryn::bake
