// The main menu's buttons. They slide in unseen beside the menu bar and fade in once it has stopped.
#pragma once

#include "shell/game_object.h"

namespace tessaryn {

// From the release that opens the settings panel until the panel starts to sink.
bool settings_open(const Instance& asker);

class o_buttons : public Button {
 protected:
  o_buttons(const Sprite& body, double slide);

  void on_create() override;
  void fade_in(double rate) { opacity = approach(opacity, 1, rate); }
  bool leaving() const;

 private:
  double slide_speed;
};

class o_play : public o_buttons {
 public:
  o_play();

 private:
  void on_create() override;
  void on_step() override;
  bool enabled() const override;
  void act() override;
};

// A square button in the row under Play, which bears an icon.
class IconButton : public o_buttons {
 protected:
  explicit IconButton(const Sprite& picture);

  void on_step() override;
  void draw(Painter& painter) const override;
  bool enabled() const override;
  bool can_act() const override { return enabled() && opacity == 1; }

 private:
  const Sprite& icon;
};

class o_settings : public IconButton {
 public:
  o_settings();

  bool transition = false;  // the panel is opening or open

 private:
  void act() override;
  void draw(Painter& painter) const override;
};

// There is none on iOS, where programs do not end themselves.
class o_exit : public IconButton {
 public:
  o_exit();

 private:
  void on_create() override;
  void on_step() override;
  bool can_act() const override { return IconButton::can_act() && available; }
  void act() override;

  bool available = false;
  Alarm grace{this, [this] { available = true; }};
};

}  // namespace tessaryn
