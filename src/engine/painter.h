// What a drawing handler draws with. It keeps no state between calls, and drops whatever the present
// view would not show.
#pragma once

#include <functional>
#include <span>

#include "engine/offscreen_image.h"
#include "engine/random.h"
#include "engine/view.h"

namespace tessaryn {

struct Stroke {
  double width = 1;
  Colour colour{};
  double alpha = 1;
  Blend blend = Blend::normal;
};

class Painter {
 public:
  Painter(Canvas& canvas, Random& dice) : canvas_(canvas), dice_(dice) {}

  // For flicker and jitter. The game's own dice are never rolled while drawing.
  Random& random() { return dice_; }

  // A frame beyond the sprite's last wraps round.
  void sprite(const Sprite& sprite, Vec2 position, Look look = {});
  // `part` is measured from the picture's top left corner, and its own top left corner goes to `corner`.
  void sprite_part(const Sprite& sprite, const Rect& part, Vec2 corner, Look look = {});
  void sprite_stretched(const Sprite& sprite, const Rect& where, Look look = {});

  void text(const Font& font, std::string_view text, Vec2 position, TextLook look = {});

  void rectangle(const Rect& rect, Colour colour, double alpha = 1, Blend blend = Blend::normal);
  void line(Vec2 from, Vec2 to, const Stroke& stroke) { shaded_line(from, to, stroke, stroke.colour); }
  void shaded_line(Vec2 from, Vec2 to, const Stroke& stroke, Colour end_colour);
  void fan(Vec2 centre, std::span<const Vec2> rim, Colour colour, double alpha = 1);

  // Clears the image and lets `draw` fill it, with the point `corner` at its top left corner.
  void paint_into(const OffscreenImage& image, Vec2 corner, const std::function<void()>& draw);
  void image(const OffscreenImage& image, const Rect& where);

  void look_through(const View& view);
  bool shows(const Rect& rect) const { return shown_.overlaps(rect); }

 private:
  void blit(const Sprite& sprite, const Rect& part, Vec2 position, Look look);
  void quad(Vertex a, Vertex b, Vertex c, Vertex d, Blend blend);

  Canvas& canvas_;
  Random& dice_;
  Rect shown_;
};

}  // namespace tessaryn
