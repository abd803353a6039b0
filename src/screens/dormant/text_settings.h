// The controls of an earlier settings panel, which left sideways: plain texts that act on the press.
#pragma once

#include "screens/menu/settings_panel.h"

namespace tessaryn {

// Keeps its place on the settings panel, and ends with it.
class SettingsText : public GameObject {
 protected:
  SettingsText(std::string_view label, Colour colour);

  virtual Vec2 offset() const = 0;

  void on_step() override;

  Handle<o_settings_panel> panel;

 private:
  void on_create() override;
  void draw(Painter& painter) const override;

  std::string_view text;
};

class o_button_settings : public SettingsText {
 public:
  o_button_settings() : SettingsText("Ok", colours::white) {}

 private:
  Vec2 offset() const override { return f(0, 300); }
  void on_press() override;
  void on_step() override;
};

class o_music : public SettingsText {
 public:
  o_music();

 private:
  Vec2 offset() const override { return {-80, 0}; }
  void on_press() override;
};

class o_sound : public SettingsText {
 public:
  o_sound();

 private:
  Vec2 offset() const override { return {80, 0}; }
  void on_press() override { audio().sound_disable = !audio().sound_disable; }
};

}  // namespace tessaryn
