/*
 * Draws a contact sheet: chosen frames of each sprite, set in rows, with captions and optional
 * guides. tiles_of picks the frames and a zoom, arrange gives each tile its corner and returns the
 * size of the sheet, and only then are the pictures drawn. That part runs in parallel; putting
 * them on the sheet is done in order with one pen.
 */
#include "bake/sheet.h"

#include <algorithm>
#include <cmath>

#include "bake/parallel.h"
#include "bake/values.h"

namespace tessaryn::bake {
namespace {

constexpr double widest_row = 2000;
// Shared by all the frames of one sprite.
constexpr double most_pixels_for_a_sprite = 2000 * 1500;
constexpr double gap = 8;
constexpr double caption_height = 24;
constexpr double caption_size = 15;

// One frame on the sheet.
struct Tile {
  const SpriteSource* sprite;
  int frame;
  double zoom;
  bool first;
  Vec2 corner;

  Vec2 size() const { return sprite->bounds.size() * zoom; }
  // From the sprite's own coordinates to pixels on the sheet.
  Vec2 place_of(Vec2 point) const { return corner + (point - sprite->bounds.corner()) * zoom; }
  // The first tile names the sprite, and its zoom if that is not 1; later ones show just the
  // frame's number.
  std::string caption() const {
    if (!first) return std::to_string(frame);
    return sprite->name + (zoom == 1 ? "" : " x" + number_text(std::round(zoom * 100) / 100));
  }
  // The caption's width is estimated from its length, so that a long name does not run into the
  // next tile. Eleven characters take 11 * 15 * 0.56 = 92.4, so the tile is at least 93 + 8 = 101
  // wide.
  double width() const { return std::ceil(std::max(size().x, caption().size() * caption_size * 0.56)) + gap; }
};

std::vector<Tile> tiles_of(const SpriteSource& sprite, const SheetOptions& options) {
  std::vector<int> frames;
  for (int frame = 0; frame < sprite.frames; ++frame) {
    if (options.frames.empty() || std::ranges::count(options.frames, frame) > 0) frames.push_back(frame);
  }
  // If none of the frames asked for exists in this sprite, it still appears, with frame 0.
  if (frames.empty()) frames.push_back(0);
  const Vec2 size = sprite.bounds.size();
  // The requested zoom is an upper limit. Thirty frames of 500x500 would cover 7.5 million pixels
  // at zoom 1, so they are drawn at sqrt(3 / 7.5), about 0.63.
  const double zoom = std::min({options.zoom, (widest_row - 2 * gap) / size.x,
                                std::sqrt(most_pixels_for_a_sprite / (size.x * size.y * frames.size()))});
  std::vector<Tile> tiles;
  for (int frame : frames) tiles.push_back({&sprite, frame, zoom, tiles.empty()});
  return tiles;
}

// Like words on a page. Returns the size of the sheet.
Vec2 arrange(std::span<Tile> tiles) {
  // The extent starts at 1 by 1, so a sheet without tiles still has a size that can be drawn.
  Vec2 pen{gap, 0}, extent{1, 1};
  for (Tile& tile : tiles) {
    // The first tile of a row is never wrapped, however wide it is. A new row starts below
    // everything placed so far.
    if (pen.x > gap && pen.x + tile.width() > widest_row) pen = {gap, extent.y};
    tile.corner = pen + Vec2{0, caption_height};
    pen.x += tile.width();
    extent = {std::max(extent.x, pen.x), std::max(extent.y, std::ceil(tile.corner.y + tile.size().y) + gap)};
  }
  return extent;
}

void trace(cairo_t* pen, const Tile& tile, const std::vector<Vec2>& corners) {
  // With no current point, the first cairo_line_to acts as a move. The stroke at the end clears
  // the path, so the next outline starts afresh.
  for (Vec2 corner : corners) cairo_line_to(pen, tile.place_of(corner).x, tile.place_of(corner).y);
  cairo_close_path(pen);
  cairo_stroke(pen);
}

std::vector<Vec2> corners_of(const Rect& box) {
  return {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
}

void draw_guides(cairo_t* pen, const Tile& tile) {
  // In the sprite's units, so that the cross at its origin has arms of 7 pixels at any zoom.
  const double arm = 7 / tile.zoom;
  // The caption leaves a current point behind, and the first outline would otherwise be joined to
  // it.
  cairo_new_path(pen);
  cairo_set_line_width(pen, 1);
  cairo_set_source_rgba(pen, 1, 1, 1, 0.25);
  trace(pen, tile, corners_of(tile.sprite->bounds));
  cairo_set_source_rgba(pen, 0.3, 1, 0.4, 0.7);
  // Left out when it would cover the outline of the bounds.
  if (tile.sprite->box != tile.sprite->bounds) trace(pen, tile, corners_of(tile.sprite->box));
  cairo_set_source_rgba(pen, 1, 0.4, 0.9, 0.8);
  for (const auto& polygon : tile.sprite->shape) trace(pen, tile, polygon);
  cairo_set_source_rgb(pen, 1, 1, 0.2);
  trace(pen, tile, {{-arm, 0}, {arm, 0}});
  trace(pen, tile, {{0, -arm}, {0, arm}});
}

void draw_caption(cairo_t* pen, const Tile& tile) {
  cairo_select_font_face(pen, "Play", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(pen, caption_size);
  cairo_set_source_rgba(pen, 1, 1, 1, tile.first ? 1 : 0.4);
  cairo_move_to(pen, tile.corner.x, tile.corner.y - 5);
  cairo_show_text(pen, tile.caption().c_str());
}

}  // namespace

Picture draw_sheet(std::span<const SpriteSource> sprites, const SheetOptions& options) {
  std::vector<Tile> tiles;
  for (const SpriteSource& sprite : sprites)
    std::ranges::copy(tiles_of(sprite, options), std::back_inserter(tiles));
  const Vec2 size = arrange(tiles);

  std::vector<Picture> pictures(tiles.size());
  // Each call writes to its own slot of a vector that already has its full size, so no lock is
  // needed.
  in_parallel(tiles.size(),
              [&](std::size_t i) { pictures[i] = tiles[i].sprite->draw(tiles[i].frame, tiles[i].zoom); });

  Picture sheet(static_cast<int>(size.x), static_cast<int>(size.y));
  const Pen pen = sheet.pen();
  cairo_set_source_rgb(pen.get(), 0.17, 0.21, 0.38);
  cairo_paint(pen.get());
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    pictures[i].load_into(pen.get(), tiles[i].corner.x, tiles[i].corner.y);
    // Paints over the whole sheet, but outside its picture the source is transparent, so the other
    // tiles are kept.
    cairo_paint(pen.get());
    draw_caption(pen.get(), tiles[i]);
    if (tiles[i].first && options.guides) draw_guides(pen.get(), tiles[i]);
  }
  return sheet;
}

}  // namespace tessaryn::bake
