/*
 * Raises the panel with its three buttons attached and lowers it again. The close button and the
 * back key both end in close(), which acts only at rest, brings the music back and clears the
 * Settings button's flag. The switches keep no state of their own: they flip flags in audio() and
 * read them afresh at each draw.
 */
#include "screens/menu/settings_panel.h"

#include "assets/fonts.h"
#include "assets/sprites/menu.h"
#include "screens/menu/buttons.h"
#include "screens/menu/depths.h"

namespace tessaryn {
namespace {

constexpr double rising_speed = 60;  // the same in every layout
constexpr double button_sinking_speed = 60;
constexpr double back_key_sinking_speed = 50;
constexpr double rest_below_centre = 50;
constexpr double music_return_ms = 300;

constexpr Vec2 plate_offset{0, -312};
constexpr Vec2 title_offset{0, -365};
constexpr Vec2 sound_offset{-187, 100};
constexpr Vec2 music_offset{187, 100};
constexpr Vec2 state_above_switch{0, -200};
constexpr Vec2 close_shift{40, 0};
constexpr Vec2 close_icon_offset{10, 0};

constexpr Colour on_colour{117, 225, 0};
constexpr Colour off_colour{252, 58, 49};

}  // namespace

o_settings_panel::o_settings_panel() : o_pause_menu(&s_settings_panel) { depth = menu_depth::settings_panel; }

void o_settings_panel::on_create() {
  scale = f(1);
  attach<o_settings_sound>(f(sound_offset));
  attach<o_settings_music>(f(music_offset));
  // A quarter of the width to the right and half the height down, then the shift: a panel of 800
  // by 600 with a shift of 40 gives {240, 300}.
  attach<o_resume_settings>(Vec2{size().x / 4, size().y / 2} + f(close_shift));
  rise(rising_speed);
}

double o_settings_panel::rest_line() const { return room_centre().y + f(rest_below_centre); }

void o_settings_panel::on_step() {
  o_pause_menu::on_step();
  if (input().pressed(Key::back)) close(f(back_key_sinking_speed));
}

void o_settings_panel::close(double sinking_speed) {
  // A request that comes while the panel is still moving is dropped, not kept for later, so the
  // music and the flag are dealt with once per closing.
  if (!at_rest()) return;
  // The order matters: the panel's low gain comes first, and the second call then takes the music
  // to full gain over 300 ms.
  audio().fade_music(music_gain);
  audio().fade_music(1, music_return_ms);
  sc_sound(sd_button_click);
  sink(sinking_speed);
  if (auto* button = first<o_settings>()) button->transition = false;
}

void o_settings_panel::draw(Painter& painter) const {
  // The plate is painted before the panel itself, which therefore covers the part of it that
  // overlaps.
  painter.sprite(s_settings_title, position + f(plate_offset), {.scale = scale});
  draw_self(painter);
  painter.sprite(s_settings_line, position, {.scale = f(0.8), .angle = 90});
  painter.text(f_main_menu, "Settings", position + f(title_offset),
               {.align = align::centre, .scale = f(0.9)});
}

SettingsSwitch::SettingsSwitch(const Sprite& picture, std::string_view switch_name)
    : PanelButton(&s_main_button), icon(picture), name(switch_name) {}

void SettingsSwitch::draw(Painter& painter) const {
  const bool on = state();
  draw_self(painter);
  painter.sprite(icon, position, {.frame = on ? 0.0 : 1.0, .scale = scale});
  painter.text(f_main_menu, std::string(name) + (on ? " On" : " Off"), position + f(state_above_switch),
               {.align = align::centre, .scale = f(0.8), .colour = on ? on_colour : off_colour});
}

o_settings_sound::o_settings_sound() : SettingsSwitch(s_settings_sound, "Sound") {}

void o_settings_sound::act() {
  // Asked for before the flip, so the click falls under the old setting.
  sc_sound(sd_button_click);
  audio().sound_disable = !audio().sound_disable;
}

o_settings_music::o_settings_music() : SettingsSwitch(s_settings_music, "Music") {}

void o_settings_music::act() {
  sc_sound(sd_button_click);
  audio().music_disable = !audio().music_disable;
  // Must follow the flip, as it acts on the new setting. It gets the gain of 0.2 because the panel
  // is still up; close() is what returns the music to 1.
  audio().sc_check_music(o_settings_panel::music_gain);
}

o_resume_settings::o_resume_settings() : PanelButton(&s_main_button) {}

void o_resume_settings::act() {
  if (auto* panel = first<o_settings_panel>()) panel->close(f(button_sinking_speed));
}

void o_resume_settings::draw(Painter& painter) const {
  draw_self(painter);
  painter.sprite(s_settings_resume, position + f(close_icon_offset), {.scale = scale});
}

}  // namespace tessaryn
