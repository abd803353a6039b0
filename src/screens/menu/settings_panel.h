// The panel that the main menu's Settings button raises: a switch for sound, one for music, and a button
// that closes it. The switches act at once and last for the launch.
#pragma once

#include "shell/panel.h"

namespace tessaryn {

class o_settings_panel : public o_pause_menu {
 public:
  // Of the music, while the panel is up.
  static constexpr double music_gain = 0.2;

  o_settings_panel();

  // Lifts the menu's veil and sinks, if it is at rest.
  void close(double sinking_speed);

 private:
  double rest_line() const override;
  void on_create() override;
  void on_step() override;
  void draw(Painter& painter) const override;
};

// Shows its icon and, above it, its name and state.
class SettingsSwitch : public PanelButton {
 protected:
  SettingsSwitch(const Sprite& picture, std::string_view switch_name);

  virtual bool state() const = 0;

 private:
  void draw(Painter& painter) const override;

  const Sprite& icon;
  std::string_view name;
};

class o_settings_sound : public SettingsSwitch {
 public:
  o_settings_sound();

 private:
  bool state() const override { return !audio().sound_disable; }
  void act() override;
};

class o_settings_music : public SettingsSwitch {
 public:
  o_settings_music();

 private:
  bool state() const override { return !audio().music_disable; }
  void act() override;
};

class o_resume_settings : public PanelButton {
 public:
  o_resume_settings();

 private:
  void act() override;
  void draw(Painter& painter) const override;
};

}  // namespace tessaryn
