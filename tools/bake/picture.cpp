/*
 * Lets cairo draw on, read from and save a picture's own pixels. Every operation that needs cairo
 * wraps the pixel vector in a surface through surface_of, without a copy. A picture must therefore
 * outlive the pens and paints made from it, and its vector must not be reallocated meanwhile.
 */
#include "bake/picture.h"

#include <algorithm>

namespace tessaryn::bake {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The const_cast is there because cairo takes a writable pointer even for a surface that is only
// read.
Surface surface_of(const Picture& picture) {
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(picture.pixels.data()));
  return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, picture.width, picture.height,
                                              picture.width * sizeof(std::uint32_t)),
          cairo_surface_destroy};
}

// A sharp filter overshoots, and a colour above its alpha would shine.
std::uint32_t within_alpha(std::uint32_t pixel) {
  const std::uint32_t alpha = Picture::alpha(pixel);
  std::uint32_t result = alpha << 24;
  for (int shift : {0, 8, 16}) result |= std::min(alpha, pixel >> shift & 0xff) << shift;
  return result;
}

}  // namespace

// The context holds its own reference to the surface, so the temporary handle can go at once.
Pen Picture::pen() { return {cairo_create(surface_of(*this).get()), cairo_destroy}; }

void Picture::load_into(cairo_t* pen, double x, double y) const {
  cairo_set_source_surface(pen, surface_of(*this).get(), x, y);
}

Picture Picture::resized(int new_width, int new_height) const {
  Picture result(new_width, new_height);
  const Pen pen = result.pen();
  cairo_scale(pen.get(), static_cast<double>(new_width) / width, static_cast<double>(new_height) / height);
  load_into(pen.get(), 0, 0);
  // Filter and extend belong to the source pattern, so they are set after load_into has made it.
  // Padding repeats the edge pixels outward; otherwise the borders would blend with transparency.
  cairo_pattern_set_filter(cairo_get_source(pen.get()), CAIRO_FILTER_BEST);
  cairo_pattern_set_extend(cairo_get_source(pen.get()), CAIRO_EXTEND_PAD);
  cairo_paint(pen.get());
  // For example, 0x80ff4020 has an alpha of 0x80, so its red drops from 0xff to 0x80 and the rest
  // stays.
  for (std::uint32_t& pixel : result.pixels) pixel = within_alpha(pixel);
  return result;
}

void Picture::clear_below(int least_alpha) {
  std::ranges::replace_if(
      pixels, [=](std::uint32_t pixel) { return alpha(pixel) < least_alpha; }, 0);
}

void Picture::save_png(const Path& file) const {
  create_directories(absolute(file).parent_path());
  const cairo_status_t status = cairo_surface_write_to_png(surface_of(*this).get(), file.c_str());
  if (status != CAIRO_STATUS_SUCCESS) throw FileError(file, cairo_status_to_string(status));
}

}  // namespace tessaryn::bake
