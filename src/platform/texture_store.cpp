/*
 * Decodes baked atlases and uploads their pages as SDL textures, kept in two maps keyed by the
 * address of the sprite or font. Warming fills an entry ahead of drawing; the lookups used for
 * drawing load a missing one on the spot and note its name as late. Sprites hold just the level
 * that suits the current detail, so a change of detail may load them again, while fonts hold every
 * level and choose one at each lookup.
 */
#include "platform/texture_store.h"

#include <functional>
#include <stdexcept>

#include "platform/baked_files.h"
#include "platform/complaints.h"

namespace tessaryn {
namespace {

constexpr int bytes_per_texel = 4;
// A texture enlarged by no more than this still looks sharp.
constexpr double unnoticed_enlargement = 1.08;

// The smallest level that is fine enough, or else the largest; they come from large to small.
template <class Levels, class ScaleOf = std::identity>
const auto& level_for(const Levels& levels, double detail, ScaleOf scale_of = {}) {
  // Walks from the smallest level up. With scales 1, 0.5 and 0.25, a detail of 0.52 gets 0.5, as
  // 0.5 * 1.08 is 0.54; a detail of 0.6 gets 1, and so does 2, by the fallback. There must be at
  // least one level, and the result refers into the list given.
  for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
    if (std::invoke(scale_of, *level) * unnoticed_enlargement >= detail) return *level;
  }
  return levels.front();
}

TextureLevel upload(SDL_Renderer* renderer, const AtlasLevel& level) {
  TextureLevel result{level.scale, level.cells};
  for (const AtlasPage& page : level.pages) {
    Texture texture =
        Texture::create(renderer, SDL_TEXTUREACCESS_STATIC, {1.0 * page.width, 1.0 * page.height});
    SDL_UpdateTexture(texture.handle.get(), nullptr, page.texels().data(), page.width * bytes_per_texel);
    result.pages.push_back(std::move(texture));
  }
  return result;
}

// The atlas lives only while `use` runs, so what it returns must own its data. A runtime_error
// from decoding or from `use` rejects the file.
template <class Use>
auto with_atlas(std::string_view name, int cells, Use use) {
  const BakedFile file("pictures/" + std::string(name) + ".atlas");
  try {
    const Atlas atlas = decode_atlas(file.bytes());
    for (const AtlasLevel& level : atlas) {
      // Each level needs one cell per sprite frame or font advance, so that an index fits
      // whichever level is chosen.
      if (std::ssize(level.cells) != cells) file.reject();
    }
    return use(atlas);
  } catch (const std::runtime_error&) {
    file.reject();
  }
}

std::size_t bytes_of(const TextureLevel& level) {
  std::size_t bytes = 0;
  for (const Texture& page : level.pages)
    bytes += static_cast<std::size_t>(page.size.x * page.size.y) * bytes_per_texel;
  return bytes;
}

}  // namespace

Texture Texture::create(SDL_Renderer* renderer, SDL_TextureAccess access, Vec2 size) {
  Owned<SDL_Texture> handle(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access,
                                              static_cast<int>(size.x), static_cast<int>(size.y)));
  if (!handle) give_up(std::string("cannot make a texture (") + SDL_GetError() + ")");
  return {std::move(handle), size};
}

void TextureStore::set_sprite_detail(double detail) {
  if (detail == sprite_detail_) return;
  sprite_detail_ = detail;
  for (auto& [sprite, resident] : sprites_) {
    // The scales remembered from the atlas tell whether another level is due without reading the
    // file again. Exact comparison works, as both sides are copies of the same atlas values.
    if (resident.level.scale != level_for(resident.scales, detail)) resident = load(*sprite);
  }
}

void TextureStore::warm(const Sprite& sprite) {
  if (!sprites_.contains(&sprite)) sprites_.emplace(&sprite, load(sprite));
}

void TextureStore::warm(const Font& font) {
  if (!fonts_.contains(&font)) fonts_.emplace(&font, load(font));
}

void TextureStore::keep(const Sprite& sprite) {
  warm(sprite);
  kept_.insert(&sprite);
}

void TextureStore::release() {
  // Keeping applies to sprites alone: all fonts go, and a later lookup loads them anew.
  std::erase_if(sprites_, [this](const auto& entry) { return !kept_.contains(entry.first); });
  fonts_.clear();
}

void TextureStore::reload() {
  for (auto& [sprite, resident] : sprites_) resident = load(*sprite);
  for (auto& [font, levels] : fonts_) levels = load(*font);
}

// The reference lasts until the sprite is released; a reload or a change of detail replaces what
// it refers to.
const TextureLevel& TextureStore::of(const Sprite& sprite) {
  if (!sprites_.contains(&sprite)) {
    loaded_late_.push_back(sprite.name);
    warm(sprite);
  }
  return sprites_.at(&sprite).level;
}

const TextureLevel& TextureStore::of(const Font& font, double detail) {
  if (!fonts_.contains(&font)) {
    loaded_late_.push_back(font.name);
    warm(font);
  }
  return level_for(fonts_.at(&font), detail, &TextureLevel::scale);
}

TextureStatistics TextureStore::statistics() const {
  TextureStatistics statistics{.loaded_late = loaded_late_};
  for (const auto& [sprite, resident] : sprites_) statistics.resident_bytes += bytes_of(resident.level);
  for (const auto& [font, levels] : fonts_) {
    for (const TextureLevel& level : levels) statistics.resident_bytes += bytes_of(level);
  }
  return statistics;
}

TextureStore::ResidentSprite TextureStore::load(const Sprite& sprite) const {
  return with_atlas(sprite.name, sprite.frames, [&](const Atlas& atlas) {
    ResidentSprite resident{upload(renderer_, level_for(atlas, sprite_detail_, &AtlasLevel::scale))};
    // All scales are noted, not just the uploaded one, for later changes of detail to choose from.
    for (const AtlasLevel& level : atlas) resident.scales.push_back(level.scale);
    return resident;
  });
}

std::vector<TextureLevel> TextureStore::load(const Font& font) const {
  return with_atlas(font.name, static_cast<int>(font.advances.size()), [&](const Atlas& atlas) {
    std::vector<TextureLevel> levels;
    for (const AtlasLevel& level : atlas) levels.push_back(upload(renderer_, level));
    return levels;
  });
}

}  // namespace tessaryn
