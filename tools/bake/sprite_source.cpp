/*
 * Reads a sprite's measures from the root of its SVG once, in the constructor, and later draws
 * frames from the document it keeps. Drawing works on a copy that is held still at one frame,
 * sized in pixels and handed to librsvg as text. A bake does this for each frame, scales every
 * picture down for the small textures, and packs both lots. The kit has to be borrowed from before
 * the first drawing.
 */
#include "bake/sprite_source.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "bake/animation.h"
#include "bake/packing.h"
#include "bake/parallel.h"
#include "bake/values.h"

namespace tessaryn::bake {
namespace {

// The layout factor of the wide screens, which get textures of their own.
constexpr double small_scale = 0.7;
// A backdrop fills their room, which is a little larger than that.
constexpr Vec2 small_backdrop_scale{1920.0 / 2730, 1080.0 / 1536};
constexpr int ellipse_corners = 20;

void require(bool sound, const char* complaint) {
  if (!sound) throw std::runtime_error(complaint);
}

// Never below 1, so that a very thin sprite still gets a picture: 0.3 becomes 1, and 70.7 becomes
// 71.
int whole_pixels(double length) { return std::max(1, static_cast<int>(std::lround(length))); }

// The corners lie on the ellipse itself, 18 degrees apart, from the middle of the right side. In a
// box of 0,0,40,20 the first is 40,10 and the sixth 20,20.
std::vector<Vec2> ellipse_in(const Rect& box) {
  std::vector<Vec2> corners;
  for (int i = 0; i < ellipse_corners; ++i) {
    const double angle = 2 * std::numbers::pi * i / ellipse_corners;
    corners.push_back(box.centre() + box.size() / 2 * Vec2{std::cos(angle), std::sin(angle)});
  }
  return corners;
}

std::vector<Vec2> polygon_of(std::string_view text) {
  const auto numbers = numbers_in(text);
  // An odd count would leave the last corner without its y, and the loop below would read past the
  // end.
  require(numbers.size() >= 6 && numbers.size() % 2 == 0, "data-shape needs polygons of three or more x,y");
  std::vector<Vec2> corners;
  for (std::size_t i = 0; i < numbers.size(); i += 2) corners.push_back({numbers[i], numbers[i + 1]});
  return corners;
}

Rect bounds_of(const std::vector<std::vector<Vec2>>& polygons) {
  // Grows from the first corner, not from 0,0, which would pull the origin into the box. There
  // must be a first corner, which polygon_of sees to.
  Rect box = Rect::at(polygons[0][0], {});
  for (const auto& polygon : polygons) {
    for (Vec2 p : polygon) {
      box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
             std::max(box.bottom, p.y)};
    }
  }
  return box;
}

std::string text_of(const pugi::xml_document& document) {
  std::ostringstream text;
  document.save(text, "", pugi::format_raw);
  return std::move(text).str();
}

void set_attribute(pugi::xml_node element, const char* name, const std::string& value) {
  // Setting twice must not leave the attribute there twice, which is not well-formed XML. Removing
  // one that is absent does nothing.
  element.remove_attribute(name);
  element.append_attribute(name) = value.c_str();
}

void render(const std::string& svg, Picture& picture) {
  GError* error = nullptr;
  if (auto* handle =
          rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
    const RsvgRectangle whole{0, 0, static_cast<double>(picture.width), static_cast<double>(picture.height)};
    rsvg_handle_render_document(handle, picture.pen().get(), &whole, &error);
    // The handle is released before the error is looked at, so a failed drawing frees it too. The
    // message is copied before its GError goes, and cut to its first line.
    g_object_unref(handle);
  }
  if (!error) return;
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message.substr(0, message.find('\n')));
}

}  // namespace

SpriteSource::SpriteSource(const Path& file)
    : file(file), name(file.stem()), set(file.parent_path().filename()) {
  load_xml(file, document_);
  working_on(file, [&] {
    // The root comes first, since the box falls back on the bounds.
    read_root();
    read_collision();
  });
}

void SpriteSource::read_root() {
  const pugi::xml_node svg = document_.child("svg");
  const auto view = numbers_in(svg.attribute("viewBox").value());
  require(view.size() == 4 && view[2] > 0 && view[3] > 0,
          "<svg> needs a viewBox of left, top, width and height");
  bounds = Rect::at({view[0], view[1]}, {view[2], view[3]});
  // The 1 is for a missing attribute only. Text that is no number reads as 0 and is refused below,
  // and so it is with the density.
  frames = svg.attribute("data-frames").as_int(1);
  require(frames >= 1, "data-frames must be 1 or more");
  // For this flag and the next, being there is what counts, whatever the value.
  once_ = svg.attribute("data-once");
  backdrop_ = svg.attribute("data-backdrop");
  density_ = svg.attribute("data-density").as_double(1);
  require(density_ > 0, "data-density must be above 0");
  alpha_cutoff_ = svg.attribute("data-alpha-cutoff").as_int();
}

void SpriteSource::read_collision() {
  const pugi::xml_node svg = document_.child("svg");
  const std::string_view outline = svg.attribute("data-shape").value();
  // Polygons are read before the box, which is drawn around them unless data-box gives another. An
  // ellipse has to wait until the end, because it is fitted into the finished box.
  if (outline != "ellipse") {
    for (const std::string& polygon : split(outline, ';')) shape.push_back(polygon_of(polygon));
  }
  box = shape.empty() ? bounds : bounds_of(shape);
  if (const auto given = svg.attribute("data-box")) {
    const auto sides = numbers_in(given.value());
    require(sides.size() == 4 && sides[0] <= sides[2] && sides[1] <= sides[3],
            "data-box needs left, top, right and bottom");
    box = {sides[0], sides[1], sides[2], sides[3]};
  }
  if (outline == "ellipse") shape = {ellipse_in(box)};
}

void SpriteSource::borrow_from(const Kit& kit) {
  working_on(file, [&] { kit.complete(document_.child("svg")); });
}

std::string SpriteSource::content() const { return text_of(document_); }

Picture SpriteSource::draw(int frame, double pixels_per_unit) const {
  return working_on(file, [&] {
    Picture picture(whole_pixels(bounds.width() * pixels_per_unit),
                    whole_pixels(bounds.height() * pixels_per_unit));
    // The changes go to a copy, as the document has to serve the other frames, which bake draws
    // through in_parallel.
    pugi::xml_document still;
    still.reset(document_);
    const pugi::xml_node svg = still.child("svg");
    hold_still(svg, {frame, frames, once_});
    set_attribute(svg, "xmlns", "http://www.w3.org/2000/svg");
    set_attribute(svg, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    set_attribute(svg, "width", std::to_string(picture.width));
    set_attribute(svg, "height", std::to_string(picture.height));
    // Rounding to whole pixels can alter the proportions a little: 33.3 by 50 units become 33 by
    // 50 pixels. The drawing is stretched to fill them, where it would otherwise keep its shape
    // and leave a margin.
    set_attribute(svg, "preserveAspectRatio", "none");
    render(text_of(still), picture);
    picture.clear_below(alpha_cutoff_);
    return picture;
  });
}

Atlas SpriteSource::bake() const {
  // Large sprites get fewer pixels per unit, so that their longer side fits a cell. If the limit
  // were 2000, a side of 4000 units would get 0.5 at most.
  const double density = std::min(density_, longest_cell_side / std::max(bounds.width(), bounds.height()));
  const Vec2 shrink = backdrop_ ? small_backdrop_scale : Vec2{small_scale, small_scale};
  // Sized beforehand, so that each task writes only to its own elements and no reference into them
  // is lost by growing.
  std::vector<Picture> full(frames), small(frames);
  in_parallel(frames, [&](std::size_t frame) {
    const Picture& picture = full[frame] = draw(static_cast<int>(frame), density);
    // A backdrop drawn at 2730x1536 becomes 1920x1080 here.
    small[frame] =
        picture.resized(whole_pixels(picture.width * shrink.x), whole_pixels(picture.height * shrink.y));
  });
  return {pack(full, bounds, 1), pack(small, bounds, small_scale)};
}

}  // namespace tessaryn::bake
