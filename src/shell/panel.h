// The family of sliding panels (pause, first-sight card, game over, settings) and of their buttons.
#pragma once

#include "shell/game_object.h"
#include "ui/sliding_panel.h"

namespace tessaryn {

using o_pause_menu = SlidingPanel<GameObject>;

// One in the steel frame with a name plate on top.
class FramedPanel : public o_pause_menu {
 protected:
  FramedPanel();

  // Offsets and scales are those of the full-resolution layout, from the panel's centre.
  void draw_plate(Painter& painter, const Font& font, std::string_view title, double title_scale,
                  Colour colour = {}) const;
  void draw_line(Painter& painter, Vec2 offset) const;
  void draw_picture(Painter& painter, const Sprite& picture, Vec2 offset, Look picture_look) const;
  void write(Painter& painter, const Font& font, std::string_view text, Vec2 offset,
             TextLook text_look) const;
};

// A button that rides on a panel and acts only while that is at rest.
class PanelButton : public Button {
 public:
  using Button::Button;

 protected:
  bool moving() const { return speed != 0; }

  void on_create() override {
    scale = f(1);
    animation_speed = 0;
  }
  bool can_act() const override { return enabled() && !moving(); }
};

}  // namespace tessaryn
