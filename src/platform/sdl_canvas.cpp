/*
 * Turns places in the room into pixels through `view_`, gathers corners in `vertices_`, and hands
 * them to SDL with submit(), which empties the list again. A frame runs from begin_frame(), which
 * chooses between the window and a smaller surface, to end_frame(), which enlarges that surface
 * into the window and presents it. Between them set_view() and begin_image() redirect the drawing
 * by replacing `view_`, and end_image() brings the outer view back.
 */
#include "platform/sdl_canvas.h"

#include <algorithm>
#include <cmath>

namespace tessaryn {
namespace {

constexpr SDL_Color opaque_white{255, 255, 255, 255};
constexpr SDL_Color opaque_black{0, 0, 0, 255};
constexpr SDL_Color transparent{0, 0, 0, 0};
// A surface that is nearly as large as the window saves less than it costs to copy it there.
constexpr double least_enlargement = 1.25;
constexpr double unseen_offset = 0.02;  // of a pixel

// Colours arrive multiplied by their alpha, so the source factor is one throughout. Adding and
// subtracting leave the target's alpha as it was.
SDL_BlendMode blend_mode(Blend blend) {
  constexpr auto zero = SDL_BLENDFACTOR_ZERO, one = SDL_BLENDFACTOR_ONE,
                 rest = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  constexpr auto plus = SDL_BLENDOPERATION_ADD, minus = SDL_BLENDOPERATION_REV_SUBTRACT;
  switch (blend) {
    case Blend::normal: return SDL_ComposeCustomBlendMode(one, rest, plus, one, rest, plus);
    case Blend::add: return SDL_ComposeCustomBlendMode(one, one, plus, zero, one, plus);
    case Blend::subtract: return SDL_ComposeCustomBlendMode(one, one, minus, zero, one, minus);
    case Blend::none: break;
  }
  return SDL_BLENDMODE_NONE;
}

// Half of a red of 200 gives 100, with an alpha of 128.
SDL_Color premultiplied(Colour colour, double alpha) {
  const auto channel = [=](int value) { return static_cast<Uint8>(std::lround(value * alpha)); };
  return {channel(colour.red), channel(colour.green), channel(colour.blue), channel(255)};
}

SDL_FPoint point_of(Vec2 v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }

// Rounds the edges and not the size, so that neighbours which share an edge leave neither gap nor
// overlap: 0.4 to 10.6 becomes 0 to 11, and the next begins at 11.
SDL_Rect pixels_of(const Rect& r) {
  const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
  return {whole(r.left), whole(r.top), whole(r.right) - whole(r.left), whole(r.bottom) - whole(r.top)};
}

Vec2 rounded(Vec2 v) { return {std::round(v.x), std::round(v.y)}; }
Vec2 at_least_a_pixel(Vec2 size) { return rounded({std::max(size.x, 1.0), std::max(size.y, 1.0)}); }
bool has_area(const Rect& rect) { return rect.width() > 0 && rect.height() > 0; }

// Where the two do not meet, the result is turned inside out, which has_area() finds.
Rect intersection(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

// Goes round from the top left by way of the top right; rim_of() and add_quad() count on this
// order.
std::array<Vec2, 4> corners_of(const Rect& r) {
  return {{{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}}};
}

// The edge of what must be drawn of a cell.
struct Rim {
  std::array<Vec2, 8> points;
  int count = 0;
};

// A whole cell loses its clear corners, which in software cost as much to draw as ink.
Rim rim_of(const AtlasCell& cell, const Rect& visible) {
  constexpr std::array<Vec2, 4> onward{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
  const Vec2 texel = cell.place.size() / cell.texels.size();
  const std::array corners = corners_of(visible);
  Rim rim;
  for (int i = 0; i < 4; ++i) {
    // The clear corners are counted from the cell's own corners, so a cell that is only partly
    // visible is not cut.
    const int cut = visible == cell.place ? cell.clear_corners[i] : 0;
    // A cut corner becomes two points: one back along the edge that arrives, one on along the edge
    // that leaves. A cut of 3 at the top left gives the points 3 texels below it and 3 to its
    // right. With no cut the corner itself is the only point.
    if (cut > 0) rim.points[rim.count++] = corners[i] - onward[(i + 3) % 4] * texel * cut;
    rim.points[rim.count++] = corners[i] + onward[i] * texel * cut;
  }
  return rim;
}

// The largest size of the given shape within `room`.
Vec2 fitted(Vec2 shape, Vec2 room) {
  const Vec2 size = at_least_a_pixel(shape * std::min(room.x / shape.x, room.y / shape.y));
  // A bar of a single pixel, as 1366 by 768 would leave, looks like a flaw.
  return distance(size, room) <= 1 ? room : size;
}

}  // namespace

SdlCanvas::SdlCanvas(const Window& window)
    : window_(window),
      renderer_(window.renderer()),
      textures_(renderer_),
      shown_(Rect::at({}, window.pixel_size())) {}

// Zero sets no limit. A change takes effect with the next begin_frame().
void SdlCanvas::set_surface_size(Vec2 pixels) { most_pixels_ = pixels; }

void SdlCanvas::set_sprite_scale(double scale) {
  sprite_scale_ = scale;
  // The detail depends on the screen's scale too, so begin_frame() calls this again once it has
  // set `screen_`.
  textures_.set_sprite_detail(sprite_scale_ * screen_.scale().x);
}

void SdlCanvas::begin_frame(Vec2 screen_size, Colour background) {
  screen_size = at_least_a_pixel(screen_size);
  const Vec2 window = window_.pixel_size();
  const Vec2 size = fitted(screen_size, window);
  shown_ = Rect::at(rounded((window - size) / 2), size);

  const Vec2 allowed = most_pixels_.x > 0 ? fitted(screen_size, most_pixels_) : size;
  // For a screen 1920 wide in the window, a limit of 1280 gives a surface, as 1280 * 1.25 = 1600
  // is less; a limit of 1600 gives 2000, and the frame goes straight to the window.
  if (allowed.x * least_enlargement < size.x) keep_target(surface_, allowed);
  else surface_ = {};
  screen_ = {Rect::at({}, screen_size), surface_.handle ? Rect::at({}, allowed) : shown_};
  set_sprite_scale(sprite_scale_);

  draw_into(surface_, screen_);
  // With a surface the bars are left to end_frame(), since the surface has the screen's shape.
  const bool has_bars = !surface_.handle && size != window;
  // SDL clears the whole target whatever the clip, so this reaches the bars; the background then
  // needs a quad of its own.
  clear(has_bars ? opaque_black : premultiplied(background, 1));
  if (has_bars && background != colours::black) {
    add_quad(corners_of(shown_), {}, premultiplied(background, 1));
    submit(nullptr, Blend::none);
  }
}

// The port is given in the screen's units, and `screen_` takes it to the pixels of the frame.
void SdlCanvas::set_view(const Rect& area, const Rect& port) { draw_into(surface_, {area, screen_(port)}); }

void SdlCanvas::end_frame() {
  if (surface_.handle) {
    draw_into({}, {screen_.from, shown_});
    clear(opaque_black);
    copy(surface_, shown_, Blend::none);
  }
  SDL_RenderPresent(renderer_);
}

void SdlCanvas::draw_sprite(const Sprite& sprite, const Rect& part, Vec2 position, const Look& look) {
  const TextureLevel& level = textures_.of(sprite);
  const AtlasCell& cell = level.cells.at(static_cast<std::size_t>(look.frame));
  if (cell.empty()) return;
  const SDL_Color colour = premultiplied(look.tint, look.alpha);
  const Transform transform(position, look.scale, look.angle);
  const Texture& page = level.pages[cell.page];
  set_sampling(page,
               cell.opaque && lies_on_pixels(cell, transform) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  add_cell(level, cell, part, transform, colour);
  // At full alpha an opaque cell replaces what lies under it, so leaving out the blending gives
  // the same picture.
  const bool hides_all = cell.opaque && colour.a == 255 && look.blend == Blend::normal;
  submit(page.handle.get(), hides_all ? Blend::none : look.blend);
}

void SdlCanvas::draw_text(const Font& font, std::string_view text, Vec2 position, const TextLook& look) {
  // The scale may be negative for mirrored text, but the detail needs its size.
  const double detail = std::max(std::abs(look.scale.x), std::abs(look.scale.y)) * view_.scale().x;
  const TextureLevel& level = textures_.of(font, detail);
  const Transform line(position, look.scale, look.angle);
  const SDL_Color colour = premultiplied(look.colour, look.alpha);
  lay_out(font, text, look.align, [&](char character, Vec2 corner) {
    const AtlasCell& cell = level.cells[character - Font::first_character];
    if (cell.empty()) return;
    // The line's transform finds where the letter's corner goes; the letter is then scaled and
    // turned about that place.
    add_cell(level, cell, cell.place, Transform(line(corner), look.scale, look.angle), colour);
    // Submitted letter by letter, as the next may lie on another page.
    submit(level.pages[cell.page].handle.get(), Blend::normal);
  });
}

void SdlCanvas::draw_triangles(std::span<const Vertex> vertices, Blend blend) {
  for (const Vertex& vertex : vertices) {
    vertices_.push_back({point_of(view_(vertex.position)), premultiplied(vertex.colour, vertex.alpha)});
  }
  submit(nullptr, blend);
}

ImageId SdlCanvas::create_image(Vec2 size) {
  // Numbers are not used again after free_image(), so an old id cannot come to mean a new image.
  const ImageId id{images_made_++};
  images_[id].size = size;
  return id;
}

void SdlCanvas::begin_image(ImageId id, const Rect& area) {
  Image& image = images_.at(id);
  // Sized by the view that is current now, so this must come before draw_into() replaces it. There
  // is room for one outer view only, so images cannot be drawn inside one another.
  keep_target(image.texture, at_least_a_pixel(image.size * view_.scale()));
  outer_view_ = view_;
  draw_into(image.texture, {area, Rect::at({}, image.texture.size)});
  clear(transparent);
}

void SdlCanvas::end_image() { draw_into(surface_, outer_view_); }

void SdlCanvas::draw_image(ImageId id, const Rect& where) {
  const Texture& texture = images_.at(id).texture;
  // An image that was not drawn into yet, or whose texture went with the device, shows nothing
  // until begin_image() makes one.
  if (!texture.handle) return;
  // On whole pixels, an image shown at its own size stays as sharp as what was drawn into it.
  const Rect pixels = view_(where);
  copy(texture, Rect::at(rounded(pixels.corner()), rounded(pixels.size())), Blend::normal);
}

Vec2 SdlCanvas::place_on_screen(Vec2 place_in_window) const {
  // With only `from` given, the mapping leads to fractions. If the screen covers pixels 100 to 900
  // of a window 1000 wide, 0.5 stays 0.5, while 0.05 gives -0.0625 and is clamped to 0.
  const Vec2 place = Mapping{.from = shown_}(place_in_window * window_.pixel_size());
  return {std::clamp(place.x, 0.0, 1.0), std::clamp(place.y, 0.0, 1.0)};
}

void SdlCanvas::recover_from_device_loss() {
  surface_ = {};
  // Only the textures go: the images keep their ids and sizes, but what was drawn into them must
  // be drawn again.
  for (auto& [id, image] : images_) image.texture = {};
  textures_.reload();
}

void SdlCanvas::keep_target(Texture& texture, Vec2 pixels) {
  if (texture.size != pixels) texture = Texture::create(renderer_, SDL_TEXTUREACCESS_TARGET, pixels);
}

// With no texture in `target`, into the window.
void SdlCanvas::draw_into(const Texture& target, const Mapping& view) {
  view_ = view;
  // The target comes first, because the clip is set for the target that is current.
  SDL_SetRenderTarget(renderer_, target.handle.get());
  const SDL_Rect clip = pixels_of(view.to);
  SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlCanvas::clear(SDL_Color colour) {
  SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
  SDL_RenderClear(renderer_);
}

void SdlCanvas::add_cell(const TextureLevel& level, const AtlasCell& cell, const Rect& part,
                         const Transform& transform, SDL_Color colour) {
  const Rect visible = intersection(cell.place, part);
  if (!has_area(visible)) return;
  const Vec2 page_size = level.pages[cell.page].size;
  const auto vertex = [&](Vec2 point) {
    const Vec2 texel = Mapping{cell.place, cell.texels}(point);
    return SDL_Vertex{point_of(view_(transform(point))), colour, point_of(texel / page_size)};
  };
  const Rim rim = rim_of(cell, visible);
  const SDL_Vertex first = vertex(rim.points[0]);
  // A fan from the first point: four points give two triangles, eight give six.
  for (int i = 2; i < rim.count; ++i) {
    vertices_.insert(vertices_.end(), {first, vertex(rim.points[i - 1]), vertex(rim.points[i])});
  }
}

// All four corners are compared, so a cell that is turned, mirrored or enlarged fails even if its
// first corner lies on a pixel.
bool SdlCanvas::lies_on_pixels(const AtlasCell& cell, const Transform& transform) const {
  const Vec2 corner = rounded(view_(transform(cell.place.corner())));
  const auto meets = [&](Vec2 point, Vec2 pixel) {
    return distance(view_(transform(point)), pixel) < unseen_offset;
  };
  return std::ranges::equal(corners_of(cell.place), corners_of(Rect::at(corner, cell.texels.size())), meets);
}

// Where a texel is a pixel the nearest one gives the same picture, at two thirds of the cost in software.
void SdlCanvas::set_sampling(const Texture& texture, SDL_ScaleMode mode) {
  SDL_ScaleMode present = mode;
  SDL_GetTextureScaleMode(texture.handle.get(), &present);
  if (present == mode) return;
  // The change would also reach the draws that are still waiting.
  SDL_RenderFlush(renderer_);
  SDL_SetTextureScaleMode(texture.handle.get(), mode);
}

void SdlCanvas::add_quad(const std::array<Vec2, 4>& pixels, const Rect& texture_part, SDL_Color colour) {
  const std::array sources = corners_of(texture_part);
  for (int corner : {0, 1, 2, 0, 2, 3})
    vertices_.push_back({point_of(pixels[corner]), colour, point_of(sources[corner])});
}

void SdlCanvas::submit(SDL_Texture* texture, Blend blend) {
  if (vertices_.empty()) return;
  // SDL takes the blending from the texture if there is one, otherwise from the renderer's draw
  // mode.
  if (texture) SDL_SetTextureBlendMode(texture, blend_mode(blend));
  else SDL_SetRenderDrawBlendMode(renderer_, blend_mode(blend));
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
  vertices_.clear();
}

void SdlCanvas::copy(const Texture& texture, const Rect& pixels, Blend blend) {
  set_sampling(texture, pixels.size() == texture.size ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  add_quad(corners_of(pixels), {0, 0, 1, 1}, opaque_white);
  submit(texture.handle.get(), blend);
}

}  // namespace tessaryn
