/*
 * Packs equally sized pictures onto atlas pages and records where each one went. pack finds
 * duplicates, trims the rest to their ink, has arrange_tightly place the cuttings, and then pastes
 * them and fills in the cells. A Cutting carries the state between these steps: trimmed sets its
 * part of the picture, arrange its place on a page. The cells keep the order of the pictures,
 * although the cuttings are sorted on the way.
 */
#include "bake/packing.h"

#include <algorithm>
#include <cmath>

namespace tessaryn::bake {
namespace {

// Where two shapes abut, their soft edges leave a trace of transparency that nobody meant.
constexpr int as_good_as_opaque = 250;
// A smaller cut saves less than its extra triangle costs.
constexpr int least_corner_cut = 16;

// The part of a picture that is kept, and its place with the padding around it.
struct Cutting {
  std::size_t picture = 0;
  // In texels of the source picture, without padding.
  int left = 0, top = 0, width = 0, height = 0;
  // The corner of the padded cell; the ink's rectangle starts cell_padding further in.
  int page = 0, x = 0, y = 0;

  int padded_width() const { return width + 2 * cell_padding; }
  int padded_height() const { return height + 2 * cell_padding; }
};

// The ink and one clear texel around it, into which its edge can fade.
Cutting trimmed(const Picture& picture, std::size_t index) {
  // right and bottom are exclusive. Ink in column 5 alone of a picture 10 wide gives left 4 and
  // right 7, so a width of 3. With no ink at all the width comes out negative, by which pack knows
  // a blank picture.
  int left = picture.width, top = picture.height, right = 0, bottom = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (Picture::alpha(picture.at(x, y)) == 0) continue;
      left = std::min(left, std::max(x - 1, 0));
      top = std::min(top, std::max(y - 1, 0));
      right = std::max(right, std::min(x + 2, picture.width));
      bottom = std::min(y + 2, picture.height);
    }
  }
  return {index, left, top, right - left, bottom - top};
}

// How long a triangle can be cut from each corner without touching ink, measured along the sides,
// in the order top left, top right, bottom right, bottom left. Each cut starts at the shorter side
// and shrinks with every inked texel that lies nearer.
std::array<int, 4> clear_corners(const Picture& picture, const Cutting& cutting) {
  std::array<int, 4> cuts;
  cuts.fill(std::min(cutting.width, cutting.height));
  for (int y = 0; y < cutting.height; ++y) {
    for (int x = 0; x < cutting.width; ++x) {
      if (Picture::alpha(picture.at(cutting.left + x, cutting.top + y)) == 0) continue;
      const int from_right = cutting.width - 1 - x, from_bottom = cutting.height - 1 - y;
      // The steps across plus the steps down from each corner. Ink at (12, 9) is 21 from the top
      // left and allows a cut of 20; ink at (8, 8) allows 15, which is too small to keep and
      // becomes 0.
      const std::array distances{x + y, from_right + y, from_right + from_bottom, x + from_bottom};
      // Filtering spreads a texel by half its width to each side.
      for (int corner = 0; corner < 4; ++corner) cuts[corner] = std::min(cuts[corner], distances[corner] - 1);
    }
  }
  std::ranges::replace_if(
      cuts, [](int cut) { return cut < least_corner_cut; }, 0);
  return cuts;
}

struct PageSize {
  int width = 0, height = 0;
};

// Row by row; the cuttings come tallest first.
std::vector<PageSize> arrange(std::span<Cutting> cuttings, int page_width) {
  std::vector<PageSize> pages;
  int x = 0, y = 0;
  for (Cutting& cutting : cuttings) {
    // A new row starts below the tallest cell so far. At x = 0 there is no wrap, so a cutting
    // wider than page_width gets a row to itself and widens the page. x > 0 also means that a page
    // exists.
    if (x > 0 && x + cutting.padded_width() > page_width) x = 0, y = pages.back().height;
    if (pages.empty() || y + cutting.padded_height() > AtlasPage::longest_side)
      x = y = 0, pages.emplace_back();
    cutting.page = static_cast<int>(pages.size()) - 1;
    cutting.x = x;
    cutting.y = y;
    x += cutting.padded_width();
    // A page is as large as its content, not as page_width. At a width of 64, cells of 30x20,
    // 30x18 and 10x6 fill one row to 60, the third goes to y = 20, and the page is 60x26.
    pages.back() = {std::max(pages.back().width, x),
                    std::max(pages.back().height, y + cutting.padded_height())};
  }
  return pages;
}

// Tries page widths in steps and keeps the cheapest. Sorting changes the caller's order, so a
// cutting is matched to its picture by index and not by position.
std::vector<PageSize> arrange_tightly(std::span<Cutting> cuttings) {
  constexpr int width_step = 64;
  std::ranges::stable_sort(cuttings, std::greater{}, &Cutting::height);
  int best_width = 0;
  // Pairs compare by their first member first, so fewer pages win over less area. Equal costs keep
  // the narrower width.
  std::pair<std::size_t, double> least_cost{SIZE_MAX, 0};
  for (int width = width_step; width <= AtlasPage::longest_side; width += width_step) {
    const auto pages = arrange(cuttings, width);
    std::pair cost{pages.size(), 0.0};
    for (PageSize page : pages) cost.second += page.width * page.height;
    if (cost < least_cost) least_cost = cost, best_width = width;
  }
  // Each trial overwrote the places in the cuttings, so the best one is laid out again.
  return arrange(cuttings, best_width);
}

void paste(const Picture& picture, const Cutting& cutting, Picture& page) {
  for (int y = 0; y < cutting.padded_height(); ++y) {
    // Clamping repeats the edge texels into the padding: for a height of 3 and a padding of 1, the
    // five rows read 0, 0, 1, 2, 2.
    const int row = cutting.top + std::clamp(y - cell_padding, 0, cutting.height - 1);
    for (int x = 0; x < cutting.padded_width(); ++x) {
      const int column = cutting.left + std::clamp(x - cell_padding, 0, cutting.width - 1);
      page.at(cutting.x + x, cutting.y + y) = picture.at(column, row);
    }
  }
}

AtlasCell cell_of(const Picture& picture, const Cutting& cutting, const Rect& bounds) {
  const auto pair = [](double x, double y) { return Vec2{x, y}; };
  // The size of one texel in the units of `bounds`. If bounds 100 wide are shown on 200 texels, a
  // cutting that starts at texel 20 is placed 10 units in.
  const Vec2 texel = bounds.size() / pair(picture.width, picture.height);
  const Vec2 size = pair(cutting.width, cutting.height);
  const auto is_opaque = [](std::uint32_t pixel) { return Picture::alpha(pixel) >= as_good_as_opaque; };
  // `place` and `texels` both leave out the padding, so they cover the same area. Opacity is
  // judged on the whole picture, so one with a clear rim does not count as opaque even if its
  // cutting is solid.
  return {.place = Rect::at(bounds.corner() + pair(cutting.left, cutting.top) * texel, size * texel),
          .texels = Rect::at(pair(cutting.x + cell_padding, cutting.y + cell_padding), size),
          .clear_corners = clear_corners(picture, cutting),
          .page = cutting.page,
          .opaque = std::ranges::all_of(picture.pixels, is_opaque)};
}

}  // namespace

AtlasLevel pack(std::span<const Picture> pictures, const Rect& bounds, double scale) {
  std::vector<std::size_t> originals;
  std::vector<Cutting> cuttings;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    // The first picture with the same pixels, which is the picture itself if none came before.
    // Only pixels are compared, so the pictures have to share one width and height.
    originals.push_back(std::ranges::find(pictures, pictures[i].pixels, &Picture::pixels) - pictures.begin());
    if (originals[i] != i) continue;
    // A blank picture takes no room on a page and keeps a default cell.
    if (const Cutting cutting = trimmed(pictures[i], i); cutting.width > 0) cuttings.push_back(cutting);
  }

  std::vector<Picture> pages;
  for (PageSize size : arrange_tightly(cuttings)) pages.emplace_back(size.width, size.height);

  AtlasLevel level{.scale = scale, .cells = std::vector<AtlasCell>(pictures.size())};
  for (const Cutting& cutting : cuttings) {
    paste(pictures[cutting.picture], cutting, pages[cutting.page]);
    level.cells[cutting.picture] = cell_of(pictures[cutting.picture], cutting, bounds);
  }
  // Runs after the originals' cells are filled; a duplicate then gets a copy of the same place and
  // texels.
  for (std::size_t i = 0; i < pictures.size(); ++i) level.cells[i] = level.cells[originals[i]];
  for (const Picture& page : pages)
    level.pages.push_back(AtlasPage::of(page.width, page.height, page.pixels));
  return level;
}

}  // namespace tessaryn::bake
