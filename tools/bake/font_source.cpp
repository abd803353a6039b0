/*
 * Reads a font description from XML and turns it into outlined glyph pictures, one atlas level for
 * each scale. The constructor takes its measurements in the font's own units with a throwaway pen;
 * baking later scales those units to texels. bake calls bake_level for each scale, which draws the
 * glyphs on the same bounds and hands them to pack. Measuring and drawing both go through
 * choose_face, so that advances and pictures come from one face and size.
 */
#include "bake/font_source.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

#include "bake/packing.h"
#include "bake/values.h"
#include "engine/assets.h"

namespace tessaryn::bake {
namespace {

// Text is drawn at many scales; none is far below one of these.
constexpr double level_scales[] = {1.7, 1, 0.7, 0.45, 0.3};

cairo_text_extents_t extents_of(cairo_t* pen, char character) {
  cairo_text_extents_t extents;
  cairo_text_extents(pen, std::string(1, character).c_str(), &extents);
  return extents;
}

}  // namespace

FontSource::FontSource(const Path& file) : name(file.stem()) {
  pugi::xml_document document;
  load_xml(file, document);
  const pugi::xml_node font = document.child("font");
  family_ = font.attribute("family").value();
  bold_ = std::string_view(font.attribute("weight").value()) == "bold";
  size_ = font.attribute("size").as_double();
  outline_ = font.attribute("outline").as_double();
  line_height = font.attribute("line-height").as_double();
  // pugixml gives an empty string or 0 for a missing attribute, so this also catches one that was
  // left out. A missing outline or weight passes, as no outline and not bold.
  if (family_.empty() || size_ <= 0 || line_height <= 0) {
    throw FileError(file, "<font> needs a family, a size and a line-height");
  }

  // Measuring needs a context but draws nothing, so one pixel will do.
  Picture scrap(1, 1);
  const Pen pen = scrap.pen();
  choose_face(pen.get());
  for (char c = Font::first_character; c <= Font::last_character; ++c) {
    advances.push_back(extents_of(pen.get(), c).x_advance);
  }
  // The first character's advance can be set by hand; without a `blank` attribute the measured one
  // stays.
  advances[0] = font.attribute("blank").as_double(advances[0]);
  // Centres a capital in the line: with a line height of 40 and an H 20 high, the baseline is at
  // 30, which leaves 10 above and 10 below.
  baseline_ = (line_height + extents_of(pen.get(), 'H').height) / 2;
}

// Unhinted, so that every size has the same proportions.
void FontSource::choose_face(cairo_t* pen) const {
  cairo_select_font_face(pen, family_.c_str(), CAIRO_FONT_SLANT_NORMAL,
                         bold_ ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(pen, size_);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(pen, options);
  cairo_font_options_destroy(options);
}

std::string FontSource::content() const {
  std::string text = family_ + (bold_ ? " bold" : "");
  // The line height has its effect on the pictures through the baseline, so it is not listed
  // itself.
  for (double measure : {size_, outline_, baseline_}) text += " " + number_text(measure);
  for (double advance : advances) text += " " + number_text(advance);
  return text;
}

Picture FontSource::draw(char character, const Rect& bounds, double scale) const {
  Picture picture(std::lround(bounds.width() * scale), std::lround(bounds.height() * scale));
  const Pen owner = picture.pen();
  cairo_t* pen = owner.get();
  cairo_scale(pen, scale, scale);
  choose_face(pen);
  // The picture starts at the corner of the bounds, so the glyph's origin is moved by that corner.
  cairo_move_to(pen, -bounds.left, baseline_ - bounds.top);
  cairo_text_path(pen, std::string(1, character).c_str());
  cairo_set_source_rgb(pen, 0x0b / 255.0, 0x10 / 255.0, 0x24 / 255.0);
  // A stroke lies half on each side of the path, so it is twice as wide as the outline. The white
  // fill then covers the inner half, which is why it comes second and the stroke has to preserve
  // the path.
  cairo_set_line_width(pen, 2 * outline_);
  cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(pen);
  cairo_set_source_rgb(pen, 1, 1, 1);
  cairo_fill(pen);
  return picture;
}

AtlasLevel FontSource::bake_level(double scale) const {
  // Room for any glyph, in whole texels from the baseline.
  const auto whole = [&](double length) { return std::ceil((length + outline_) * scale) / scale; };
  // With size 40, outline 2 and scale 0.45, the left side needs 14 * 0.45 = 6.3 texels and gets 7,
  // the right 54 * 0.45 = 24.3 and gets 25. The picture is then exactly 32 texels wide, and the
  // glyph's origin falls on a texel's edge.
  const Rect bounds{-whole(size_ * 0.3), baseline_ - whole(size_ * 1.1), whole(size_ * 1.3),
                    baseline_ + whole(size_ * 0.5)};
  std::vector<Picture> glyphs;
  for (char c = Font::first_character; c <= Font::last_character; ++c)
    glyphs.push_back(draw(c, bounds, scale));
  return pack(glyphs, bounds, scale);
}

Atlas FontSource::bake() const {
  Atlas atlas;
  for (double scale : level_scales) atlas.push_back(bake_level(scale));
  return atlas;
}

}  // namespace tessaryn::bake
