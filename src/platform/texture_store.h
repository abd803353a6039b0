// The textures of the sprites and fonts in use. A sprite is resident at the one size that the display
// needs, a font at all of its sizes.
#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/assets.h"
#include "platform/atlas.h"
#include "platform/sdl_handles.h"
#include "platform/texture_statistics.h"

namespace tessaryn {

struct Texture {
  Owned<SDL_Texture> handle;
  Vec2 size;

  // Gives up if the device has no room for it.
  static Texture create(SDL_Renderer* renderer, SDL_TextureAccess access, Vec2 size);
};

// An atlas level on the device.
struct TextureLevel {
  double scale = 1;
  std::vector<AtlasCell> cells;
  std::vector<Texture> pages;
};

class TextureStore {
 public:
  explicit TextureStore(SDL_Renderer* renderer) : renderer_(renderer) {}

  // The pixels that a pixel of the full-resolution layout takes up on the display.
  void set_sprite_detail(double detail);

  void warm(const Sprite& sprite);
  void warm(const Font& font);
  void keep(const Sprite& sprite);
  // All but the kept.
  void release();
  // After the device has lost its textures.
  void reload();

  const TextureLevel& of(const Sprite& sprite);
  const TextureLevel& of(const Font& font, double detail);

  TextureStatistics statistics() const;

 private:
  struct ResidentSprite {
    TextureLevel level;
    std::vector<double> scales;  // of all the levels in its atlas
  };

  ResidentSprite load(const Sprite& sprite) const;
  std::vector<TextureLevel> load(const Font& font) const;

  SDL_Renderer* renderer_;
  double sprite_detail_ = 1;
  std::unordered_map<const Sprite*, ResidentSprite> sprites_;
  std::unordered_map<const Font*, std::vector<TextureLevel>> fonts_;
  std::unordered_set<const Sprite*> kept_;
  std::vector<std::string_view> loaded_late_;
};

}  // namespace tessaryn
