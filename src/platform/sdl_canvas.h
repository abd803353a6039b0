// Draws with SDL's renderer. Every colour is premultiplied by its alpha. The screen keeps the room's
// shape, between black bars if the window has another.
#pragma once

#include <map>
#include <vector>

#include "engine/ports/canvas.h"
#include "platform/texture_store.h"
#include "platform/window.h"

namespace tessaryn {

class SdlCanvas final : public Canvas {
 public:
  explicit SdlCanvas(const Window& window);

  void set_surface_size(Vec2 pixels) override;
  void set_sprite_scale(double scale) override;

  void warm(const Sprite& sprite) override { textures_.warm(sprite); }
  void warm(const Font& font) override { textures_.warm(font); }
  void keep(const Sprite& sprite) override { textures_.keep(sprite); }
  void release_textures() override { textures_.release(); }

  void begin_frame(Vec2 screen_size, Colour background) override;
  void set_view(const Rect& area, const Rect& port) override;
  void end_frame() override;

  void draw_sprite(const Sprite& sprite, const Rect& part, Vec2 position, const Look& look) override;
  void draw_text(const Font& font, std::string_view text, Vec2 position, const TextLook& look) override;
  void draw_triangles(std::span<const Vertex> vertices, Blend blend) override;

  ImageId create_image(Vec2 size) override;
  void free_image(ImageId image) override { images_.erase(image); }
  void begin_image(ImageId image, const Rect& area) override;
  void end_image() override;
  void draw_image(ImageId image, const Rect& where) override;

  // Both as fractions. A place on a black bar counts as the nearest on the screen.
  Vec2 place_on_screen(Vec2 place_in_window) const;
  void recover_from_device_loss();
  TextureStatistics statistics() const { return textures_.statistics(); }

 private:
  // Takes one rectangle onto another.
  struct Mapping {
    Rect from{0, 0, 1, 1};
    Rect to{0, 0, 1, 1};

    Vec2 scale() const { return to.size() / from.size(); }
    Vec2 operator()(Vec2 point) const { return to.corner() + (point - from.corner()) * scale(); }
    Rect operator()(const Rect& rect) const {
      return Rect::at((*this)(rect.corner()), rect.size() * scale());
    }
  };

  struct Image {
    Vec2 size;
    Texture texture;  // made when it is first drawn into, since only then is the view's scale known
  };

  void keep_target(Texture& texture, Vec2 pixels);
  void draw_into(const Texture& target, const Mapping& view);
  void clear(SDL_Color colour);
  void add_cell(const TextureLevel& level, const AtlasCell& cell, const Rect& part,
                const Transform& transform, SDL_Color colour);
  bool lies_on_pixels(const AtlasCell& cell, const Transform& transform) const;
  void set_sampling(const Texture& texture, SDL_ScaleMode mode);
  void add_quad(const std::array<Vec2, 4>& pixels, const Rect& texture_part, SDL_Color colour);
  void submit(SDL_Texture* texture, Blend blend);
  void copy(const Texture& texture, const Rect& pixels, Blend blend);

  const Window& window_;
  SDL_Renderer* renderer_;
  TextureStore textures_;
  double sprite_scale_ = 1;
  Vec2 most_pixels_;

  Rect shown_;          // the screen's place in the window
  Texture surface_;     // none while the frame goes straight to the window
  Mapping screen_;      // from the screen to the pixels of the frame
  Mapping view_;        // from the room to the pixels being drawn
  Mapping outer_view_;  // what `view_` was before `begin_image`

  std::map<ImageId, Image> images_;
  int images_made_ = 0;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace tessaryn
