/*
 * Turns drawing requests into canvas calls, capping alphas at 1 and passing on nothing that is
 * fully transparent. Sprites in whole or part go through blit, while rectangles and lines become
 * two triangles each through quad. Tests of position read shown_, which look_through sets to the
 * view's area and paint_into replaces while an image is filled, so a view has to be set before
 * drawing in it.
 */
#include "engine/painter.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/reals.h"

namespace tessaryn {
namespace {

// Brings an alpha into range, and tells whether anything would show.
bool visible(double& alpha) {
  alpha = std::min(alpha, 1.0);
  return above(alpha, 0);
}

// The tolerance lets a frame that rounding left just short of 3 count as 3. A C++ remainder keeps
// its sign, so with 4 frames -1 stays -1 and gains 4, giving 3.
double wrapped(double frame, int frames) {
  const int whole = to_int(std::floor(frame + tolerance)) % frames;
  return whole < 0 ? whole + frames : whole;
}

}  // namespace

void Painter::sprite(const Sprite& sprite, Vec2 position, Look look) {
  blit(sprite, sprite.bounds, position, look);
}

void Painter::sprite_part(const Sprite& sprite, const Rect& part, Vec2 corner, Look look) {
  // Bounds are measured from the sprite's origin: where they begin at -16, a part starting at 0
  // starts at -16 here.
  Rect cut = part.moved(sprite.bounds.corner());
  cut.right = std::min(cut.right, sprite.bounds.right);
  cut.bottom = std::min(cut.bottom, sprite.bounds.bottom);
  if (cut.width() <= 0 || cut.height() <= 0) return;
  // The canvas places a sprite by its origin, so this finds where the origin falls once the cut's
  // corner lies at `corner`. For a cut corner of (-16, -16), scale 2, no turn and `corner` (100,
  // 100), that is (132, 132).
  blit(sprite, cut, Transform(corner, look.scale, look.angle)(-cut.corner()), look);
}

void Painter::sprite_stretched(const Sprite& sprite, const Rect& where, Look look) {
  // Replaces whatever scale the caller gave; a sprite 32 wide in a space of 64 gets 2.
  look.scale = {where.width() / sprite.width(), where.height() / sprite.height()};
  sprite_part(sprite, Rect::at({}, sprite.size()), where.corner(), look);
}

void Painter::blit(const Sprite& sprite, const Rect& part, Vec2 position, Look look) {
  if (!visible(look.alpha) || !shows(Transform(position, look.scale, look.angle).bounds(part))) return;
  look.frame = wrapped(look.frame, sprite.frames);
  canvas_.draw_sprite(sprite, part, position, look);
}

void Painter::text(const Font& font, std::string_view text, Vec2 position, TextLook look) {
  const Rect covered =
      Transform(position, look.scale, look.angle).bounds(text_bounds(font, text, look.align));
  if (visible(look.alpha) && shows(covered)) canvas_.draw_text(font, text, position, look);
}

void Painter::rectangle(const Rect& rect, Colour colour, double alpha, Blend blend) {
  if (!visible(alpha) || !shows(rect)) return;
  quad({{rect.left, rect.top}, colour, alpha}, {{rect.right, rect.top}, colour, alpha},
       {{rect.right, rect.bottom}, colour, alpha}, {{rect.left, rect.bottom}, colour, alpha}, blend);
}

void Painter::shaded_line(Vec2 from, Vec2 to, const Stroke& stroke, Colour end_colour) {
  double alpha = stroke.alpha;
  if (!visible(alpha)) return;
  // Half the width, square to the line: from (0, 0) to (10, 0) at width 4, the corners lie 2 above
  // and 2 below.
  const Vec2 side = heading(direction_between(from, to) + 90, stroke.width / 2);
  quad({from + side, stroke.colour, alpha}, {to + side, end_colour, alpha}, {to - side, end_colour, alpha},
       {from - side, stroke.colour, alpha}, stroke.blend);
}

void Painter::fan(Vec2 centre, std::span<const Vec2> rim, Colour colour, double alpha) {
  if (!visible(alpha)) return;
  std::vector<Vertex> triangles;
  // Four rim points give three triangles. The rim is not closed, so a full disc must repeat its
  // first point at the end.
  for (std::size_t i = 1; i < rim.size(); ++i) {
    for (Vec2 corner : {centre, rim[i - 1], rim[i]}) triangles.push_back({corner, colour, alpha});
  }
  canvas_.draw_triangles(triangles, Blend::normal);
}

// The corners must follow one another round the edge, since a to c is the diagonal that both
// triangles share.
void Painter::quad(Vertex a, Vertex b, Vertex c, Vertex d, Blend blend) {
  canvas_.draw_triangles(std::array{a, b, c, a, c, d}, blend);
}

void Painter::paint_into(const OffscreenImage& image, Vec2 corner, const std::function<void()>& draw) {
  // Inside `draw`, visibility is judged by the image's area; the view's own area returns
  // afterwards.
  const Rect outer = std::exchange(shown_, Rect::at(corner, image.size()));
  canvas_.begin_image(image.id(), shown_);
  draw();
  canvas_.end_image();
  shown_ = outer;
}

void Painter::image(const OffscreenImage& image, const Rect& where) {
  if (shows(where)) canvas_.draw_image(image.id(), where);
}

void Painter::look_through(const View& view) {
  shown_ = view.shown_area();
  canvas_.set_view(shown_, view.port);
}

}  // namespace tessaryn
