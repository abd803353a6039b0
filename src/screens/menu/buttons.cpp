/*
 * Provides the main menu's buttons and the rules for when they may be used. They slide in unseen;
 * when the play button stops, it and the icon buttons fade in. Leaving is signalled by the
 * existence of o_transition_out and open settings by a flag on the settings button, and the
 * buttons consult these before they act.
 */
#include "screens/menu/buttons.h"

#include "assets/sprites/menu.h"
#include "screens/menu/depths.h"
#include "screens/menu/menubar.h"
#include "screens/menu/settings_panel.h"
#include "shell/transitions.h"

namespace tessaryn {
namespace {

constexpr double play_fade = 0.04;
constexpr double play_usable_opacity = 0.5;
constexpr double icon_button_fade = 0.05;
constexpr double music_dimming_ms = 500;
constexpr double veil_alpha = 0.9;
constexpr int exit_grace = 6;

}  // namespace

bool settings_open(const Instance& asker) {
  const auto* button = asker.first<o_settings>();
  // Without a settings button in the room, the settings count as closed.
  return button && button->transition;
}

o_buttons::o_buttons(const Sprite& body, double slide) : Button(&body), slide_speed(slide) {
  depth = menu_depth::buttons;
  opacity = 0;
  animation_speed = 0;
}

void o_buttons::on_create() {
  scale = f(1);
  // The buttons start out moving left and fully transparent; something else must stop them, since
  // the fades below wait for a speed of 0.
  set_velocity(f(-slide_speed, 0));
}

bool o_buttons::leaving() const { return exists<o_transition_out>(); }

o_play::o_play() : o_buttons(s_play, o_menubar::slide_speed) {}

void o_play::on_create() {
  o_buttons::on_create();
  world().ports.advertising.show_banner();
}

void o_play::on_step() {
  if (speed == 0) fade_in(play_fade);
}

bool o_play::enabled() const {
  // At 0.04 a step, the button becomes usable after 13 steps, when its opacity is 0.52, well
  // before it is fully visible.
  return at_least(opacity, play_usable_opacity) && !settings_open(*this) && !leaving();
}

void o_play::act() {
  sc_sound(sd_button_click);
  world().ports.advertising.hide_banner();
  // From here on leaving() is true, which disables this button and the icon buttons.
  create<o_transition_out>(position);
}

IconButton::IconButton(const Sprite& picture)
    : o_buttons(s_main_button, o_menubar::slide_speed), icon(picture) {}

void IconButton::on_step() {
  const auto* play = first<o_play>();
  // Icons watch the play button's speed, not their own, and stay invisible if there is no play
  // button.
  if (play && play->speed == 0) fade_in(icon_button_fade);
}

bool IconButton::enabled() const { return !exists<o_settings_panel>() && !leaving(); }

void IconButton::draw(Painter& painter) const {
  draw_self(painter);
  painter.sprite(icon, position, look());
}

o_settings::o_settings() : IconButton(s_settings) { depth = menu_depth::settings_button; }

void o_settings::act() {
  transition = true;
  audio().fade_music(o_settings_panel::music_gain, music_dimming_ms);
  sc_sound(sd_button_click);
  // The panel starts centred half its height below the room's lower edge, and so out of sight.
  create<o_settings_panel>({room_centre().x, room_size().y + f(s_settings_panel.height() / 2)});
}

void o_settings::draw(Painter& painter) const {
  IconButton::draw(painter);
  // The settings button itself darkens the whole room, for as long as its flag is set.
  if (transition) painter.rectangle(Rect::at({}, room_size()), colours::black, veil_alpha);
}

o_exit::o_exit() : IconButton(s_exit) {}

void o_exit::on_create() {
  IconButton::on_create();
  // On iOS the button removes itself as soon as it is created.
  if (world().ports.device.operating_system() == OperatingSystem::ios) destroy();
}

void o_exit::on_step() {
  IconButton::on_step();
  // The delay starts only at full opacity, and the running check keeps it from being restarted on
  // each step.
  if (opacity == 1 && !available && !grace.running()) grace.set(exit_grace);
  // The back key obeys the same condition as a press, but quits without the click sound.
  if (input().pressed(Key::back) && can_act()) world().quit();
}

void o_exit::act() {
  sc_sound(sd_button_click);
  world().quit();
}

}  // namespace tessaryn
