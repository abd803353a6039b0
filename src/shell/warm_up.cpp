/*
 * Walks the room's sprites twice in the same order, first to add up their pixels, then to load
 * those that begin inside the requested batch.
 */
#include "shell/warm_up.h"

namespace tessaryn {
namespace {

double pixels(const Sprite& sprite) { return sprite.width() * sprite.height() * sprite.frames; }

}  // namespace

void warm_up(const Game& game, Screen destination, int batch, int batches) {
  const Room room = game.room_of(destination);
  Canvas& canvas = game.ports.canvas;

  double total = 0;
  for (SpriteSet set : room.sprites) {
    for (const Sprite* sprite : set) total += pixels(*sprite);
  }
  double before = 0;
  for (SpriteSet set : room.sprites) {
    for (const Sprite* sprite : set) {
      // With 1000 pixels in four batches, a sprite with 600 before it gives 2.4, so batch 2 loads
      // it whole.
      if (static_cast<int>(before / total * batches) == batch) canvas.warm(*sprite);
      before += pixels(*sprite);
    }
  }
  if (batch < batches - 1) return;
  for (const Font* font : room.fonts) canvas.warm(*font);
}

}  // namespace tessaryn
