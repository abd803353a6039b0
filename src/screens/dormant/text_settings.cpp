/*
 * Runs text controls that ride on the settings panel. Each finds the panel when it is created,
 * copies its position plus an offset on each step, and destroys itself when the panel is gone. The
 * Ok text sends the panel off to the left and ends it once it is out of sight.
 */
#include "screens/dormant/text_settings.h"

#include "assets/fonts.h"
#include "assets/sprites/menu.h"
#include "screens/menu/buttons.h"
#include "screens/menu/depths.h"

namespace tessaryn {
namespace {

constexpr Colour switch_colour{105, 228, 223};
constexpr double text_size = 0.7;
constexpr Vec2 leaving_velocity{-60, 0};
constexpr double music_return_ms = 500;

}  // namespace

// The button's body is never drawn; it is what a press must hit.
SettingsText::SettingsText(std::string_view label, Colour colour) : GameObject(&s_main_button), text(label) {
  tint = colour;
  depth = menu_depth::settings_panel - 1;
}

void SettingsText::on_create() {
  scale = f(text_size);
  panel = first<o_settings_panel>();
}

void SettingsText::on_step() {
  if (panel) position = panel->position + offset();
  else destroy();
}

void SettingsText::draw(Painter& painter) const {
  painter.text(f_main_menu, text, position, {.align = align::centre, .scale = scale, .colour = tint});
}

void o_button_settings::on_press() {
  // A moving panel ignores the press, so the exit cannot be started twice.
  if (!panel || panel->speed != 0) return;
  panel->set_velocity(f(leaving_velocity));
  for (PanelButton& button : all<PanelButton>()) button.set_velocity(f(leaving_velocity));
  audio().fade_music(1, music_return_ms);
  sc_sound(sd_ui_panel_loop);
  // Clearing this at once makes settings_open() false while the panel is still sliding away.
  if (auto* button = first<o_settings>()) button->transition = false;
}

void o_button_settings::on_step() {
  // The whole box must be left of x = 0 before the panel ends.
  if (panel && panel->box().right < 0) panel->destroy();
  SettingsText::on_step();
}

o_music::o_music() : SettingsText("Music", switch_colour) {}

void o_music::on_press() {
  // The flag flips first, so that the check below sees the new setting.
  audio().music_disable = !audio().music_disable;
  audio().sc_check_music(o_settings_panel::music_gain);
}

o_sound::o_sound() : SettingsText("Sound", switch_colour) {}

}  // namespace tessaryn
