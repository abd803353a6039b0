// A rectangle of premultiplied ARGB pixels, and cairo's way to draw on it.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bake/files.h"

namespace tessaryn::bake {

using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  Picture() = default;
  Picture(int width, int height) : width(width), height(height), pixels(std::size_t{1} * width * height) {}

  std::uint32_t& at(int x, int y) { return pixels[y * width + x]; }
  std::uint32_t at(int x, int y) const { return pixels[y * width + x]; }
  static int alpha(std::uint32_t pixel) { return pixel >> 24; }

  Pen pen();
  // Makes this picture the paint of another's pen, with its corner at (x, y).
  void load_into(cairo_t* pen, double x, double y) const;

  Picture resized(int new_width, int new_height) const;
  void clear_below(int least_alpha);
  void save_png(const Path& file) const;
};

}  // namespace tessaryn::bake
