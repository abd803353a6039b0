// What the shop's list is made of: rows and tiles, and their buttons. They stand at room positions, so
// that a button is hit where it is seen, but only the panel shows them, through the list's window.
#pragma once

#include "shell/game_object.h"

namespace tessaryn {

class o_parent_tab_boosters : public GameObject {
 public:
  using GameObject::GameObject;

  Vec2 start;  // its place in the list, from the list's top left corner

  virtual void draw_in_list(Painter& painter) const = 0;

 protected:
  void on_create() override {
    visible = false;
    animation_speed = 0;
    scale = f(1);
  }
};

class ListButton : public ArmedButton<o_parent_tab_boosters> {
 protected:
  using ArmedButton::ArmedButton;

  // A button that is scrolled out of the window cannot be pressed there.
  bool pointer_between(double top, double bottom) const {
    const double y = input().pointer().position.y;
    return y > f(top) && y < f(bottom);
  }
};

// The glow of a picture that has just been bought: it shrinks onto the picture as it brightens.
class PurchaseFlash {
 public:
  explicit PurchaseFlash(double picture_scale) : rest_(picture_scale), scale_(picture_scale) {}

  void start() {
    alpha_ = 0;
    scale_ = 1.2;
  }
  void step() {
    alpha_ = approach(alpha_, 1, 0.1);
    scale_ = approach(scale_, rest_, 0.015);
  }

  // The picture, and the glow while there is one.
  void draw(Painter& painter, const Sprite& picture, double frame, Vec2 position, double factor) const {
    painter.sprite(picture, position, {.frame = frame, .scale = rest_ * factor});
    if (scale_ == rest_) return;
    painter.sprite(picture, position,
                   {.frame = frame, .scale = scale_ * factor, .alpha = alpha_, .blend = Blend::add});
  }

 private:
  double rest_;
  double scale_;
  double alpha_ = 1;
};

}  // namespace tessaryn
