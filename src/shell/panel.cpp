/*
 * Turns offsets and scales written for the full-resolution layout into places in the room.
 * Everything is placed from the panel's current `position`, so plate, lines and text slide along
 * with it.
 */
#include "shell/panel.h"

#include "assets/sprites/panels.h"

namespace tessaryn {
namespace {

constexpr Vec2 plate_offset{0, -312};
constexpr Vec2 title_offset{0, -360};

}  // namespace

FramedPanel::FramedPanel() : o_pause_menu(&s_pause_panel) {}

void FramedPanel::draw_plate(Painter& painter, const Font& font, std::string_view title, double title_scale,
                             Colour colour) const {
  // The plate goes first so that the panel's own picture lies over its edge, and the title comes
  // last to stay on top.
  draw_picture(painter, s_pause_title, plate_offset, {});
  draw_self(painter);
  write(painter, font, title, title_offset, {.align = align::centre, .scale = title_scale, .colour = colour});
}

void FramedPanel::draw_line(Painter& painter, Vec2 offset) const {
  draw_picture(painter, s_pause_line, offset, {});
}

void FramedPanel::draw_picture(Painter& painter, const Sprite& picture, Vec2 offset,
                               Look picture_look) const {
  // Multiplies the caller's scale instead of replacing it: 0.5 becomes 0.35 where the factor is
  // 0.7.
  picture_look.scale = picture_look.scale * f(1);
  painter.sprite(picture, position + f(offset), picture_look);
}

void FramedPanel::write(Painter& painter, const Font& font, std::string_view text, Vec2 offset,
                        TextLook text_look) const {
  text_look.scale = text_look.scale * f(1);
  painter.text(font, text, position + f(offset), text_look);
}

}  // namespace tessaryn
