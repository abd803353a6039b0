// Text that must stay inside a badge or a gap, however long a number grows.
#pragma once

#include "engine/painter.h"

namespace tessaryn {

// As `Painter::text`, but shrunk where it would be wider than `room`.
inline void draw_fitted(Painter& painter, const Font& font, std::string_view text, Vec2 position, double room,
                        TextLook look) {
  const double width = text_width(font, text) * look.scale.x;
  if (width > room) look.scale = look.scale * (room / width);
  painter.text(font, text, position, look);
}

}  // namespace tessaryn
