/*
 * Runs the pause from request to resume and paints the layers over the battle. A step eases the
 * tint and the flash, fades the button in, then looks for a tap, the back key or a suspended game;
 * once the button is full, one of these stops the battle and opens the panel. The paused flag and
 * the opacity together gate this, so a second pause cannot start on top of the first.
 */
#include "battle/pause.h"

#include "assets/sprites/panels.h"
#include "battle/level.h"
#include "battle/levelbar.h"
#include "battle/panels/pause_panel.h"
#include "shell/ultrabook.h"

namespace tessaryn {
namespace {

constexpr double button_scale = 0.6;
constexpr double press_margin = 32;
constexpr double show_rate = 0.05;
constexpr double tint_rate = 0.01;
constexpr double full_tint = 0.1;
constexpr double flash_rate = 0.01;
constexpr double dimming = 0.5;
constexpr Colour frost{39, 232, 247};

// White and then frost, each at the same opacity, come to one layer of this colour and opacity.
std::pair<Colour, double> white_then_frost(double each) {
  // A layer lets 1 - each through, so 0.1 twice covers 1 - 0.81 = 0.19. White counts for 0.09 of
  // that and frost for 0.1: red becomes (255 * 0.09 + 39 * 0.1) / 0.19, or 141. At 0 this would
  // divide by zero; draw() calls it only above that.
  const double both = 1 - (1 - each) * (1 - each);
  const auto mix = [&](std::uint8_t channel) {
    return static_cast<std::uint8_t>((255 * each * (1 - each) + channel * each) / both);
  };
  return {{mix(frost.red), mix(frost.green), mix(frost.blue)}, both};
}

}  // namespace

o_pause::o_pause() : BattleObject(&s_pause_button) {}

void o_pause::sc_pause_ipad() {
  if (!can_pause()) return;
  stop_battle();
  create<o_pause_panel>(BattlePanel::below_room(layout()));
}

void o_pause::stop_battle() {
  paused = true;
  opacity = 0;
  sc_sound(sd_ui_panel_loop);
  for (BattleObject& object : all<BattleObject>()) object.set_parked(true);
}

void o_pause::sc_resume() {
  if (!paused || game().run_ended) return;
  paused = false;
  for (BattleObject& object : all<BattleObject>()) object.set_parked(false);
}

void o_pause::on_create() {
  depth = depths::pause_button;
  scale = f(button_scale);
  opacity = 0;
}

void o_pause::on_step() {
  if (paused) settle_view();
  time_tint = approach(time_tint, level().slow_time || level().freeze ? full_tint : 0, tint_rate);
  nuke = approach(nuke, 0, flash_rate);
  if (!paused && levelbar().landed()) opacity = approach(opacity, 1, show_rate);
  // The easing above must stay ahead of this return, or tint and flash would stand still during a
  // pause and while the button fades in.
  if (!can_pause()) return;

  const bool asked = player_asks_for_pause();
  if (!asked && !input().suspended()) return;
  audio().fade_music(0.2, 500);
  if (asked) sc_sound(sd_button_click);
  sc_pause_ipad();
}

bool o_pause::player_asks_for_pause() const {
  const Pointer& pointer = input().pointer();
  return input().take(Key::back) ||
         (first<o_ultrabook>()->tapped(pointer) && box_distance(pointer.position) <= press_margin);
}

void o_pause::draw(Painter& painter) const {
  const Rect room = Rect::at({}, room_size());
  draw_self(painter);
  if (paused) {
    painter.rectangle(room, colours::black, dimming);
  } else {
    if (time_tint > 0) {
      const auto [colour, alpha] = white_then_frost(time_tint);
      painter.rectangle(room, colour, alpha);
    }
    painter.sprite(s_pause_ipad, position, {.scale = f(1), .alpha = opacity});
  }
  // Drawn last, so the flash also covers the dimming and the button.
  painter.rectangle(room, colours::white, nuke);
}

}  // namespace tessaryn
