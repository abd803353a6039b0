// Where the engine's drawing goes. A frame is drawn on "the screen", a rectangle of the room's size,
// which the platform shows as large as the display allows without changing its shape.
#pragma once

#include <span>
#include <string_view>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/text.h"

namespace tessaryn {

enum class Blend {
  normal,
  add,
  subtract,  // darkens what is there by the colour drawn
  none,      // replaces what is there
};

// How a picture is drawn. Every member has a default: {.frame = 2, .scale = 0.6}.
struct Look {
  double frame = 0;
  Scale scale{};
  double angle = 0;
  Colour tint{};
  double alpha = 1;
  Blend blend = Blend::normal;
};

struct TextLook {
  Align align = align::top_left;
  Scale scale{};
  double angle = 0;
  Colour colour{};
  double alpha = 1;
};

struct Vertex {
  Vec2 position;
  Colour colour{};
  double alpha = 1;
};

enum class ImageId : int {};

// Calls arrive cleaned: frames are whole and in range, alphas between 0 and 1.
class Canvas {
 public:
  virtual ~Canvas() = default;

  // The most pixels that a frame is drawn with; on a larger display it is scaled up.
  virtual void set_surface_size(Vec2 pixels) = 0;
  // The layout factor: sprites drawn at this scale are to be pixel-sharp, and need be no finer.
  virtual void set_sprite_scale(double scale) = 0;

  // Makes a texture resident ahead of its first use. Whatever is drawn without this is loaded then.
  virtual void warm(const Sprite& sprite) = 0;
  virtual void warm(const Font& font) = 0;
  // Like `warm`, for a texture that no release is to take.
  virtual void keep(const Sprite& sprite) = 0;
  virtual void release_textures() = 0;

  virtual void begin_frame(Vec2 screen_size, Colour background) = 0;
  // From now on `area` of the room shows in `port` of the screen, and nothing is drawn outside it.
  virtual void set_view(const Rect& area, const Rect& port) = 0;
  virtual void end_frame() = 0;

  // Draws `part` of the sprite (in the measures of its bounds) with the sprite's origin at `position`.
  virtual void draw_sprite(const Sprite& sprite, const Rect& part, Vec2 position, const Look& look) = 0;
  virtual void draw_text(const Font& font, std::string_view text, Vec2 position, const TextLook& look) = 0;
  // Three vertices to a triangle.
  virtual void draw_triangles(std::span<const Vertex> vertices, Blend blend) = 0;

  // Off-screen images. One that the device has lost comes back by itself, empty.
  virtual ImageId create_image(Vec2 size) = 0;
  virtual void free_image(ImageId image) = 0;
  // Clears the image to transparent and sends drawing there, `area` filling it, until `end_image`
  // brings back the view that was set. Images do not nest.
  virtual void begin_image(ImageId image, const Rect& area) = 0;
  virtual void end_image() = 0;
  virtual void draw_image(ImageId image, const Rect& where) = 0;
};

}  // namespace tessaryn
