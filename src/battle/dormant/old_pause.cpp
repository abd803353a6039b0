/*
 * Puts the battle into its pause and draws the writing on the pause's panels. sc_pause stops the
 * battle, then sets panels and buttons moving together; sc_resume_draw and o_pause_stats only
 * paint. o_pause_old passes a press on to the o_pause object, which does the actual pausing, and
 * o_pause_shop opens the shop panel.
 */
#include "battle/dormant/old_pause.h"

#include "aliens/enemy.h"
#include "assets/fonts.h"
#include "assets/sprites/panels.h"
#include "battle/panels/pause_panel.h"

namespace tessaryn {
namespace {

constexpr Vec2 panel_velocity{7, 0};
constexpr double dimming = 0.5;
constexpr Colour cream{254, 248, 196};
constexpr Colour title_colour{145, 205, 0};

}  // namespace

void sc_pause(o_pause& button) {
  // Refused before anything changes, so the panels stay where they are when no pause may begin.
  if (!button.can_pause()) return;
  button.stop_battle();
  // Panels and their buttons are separate objects. Both loops must use the same velocity, or the
  // buttons would drift off the panel.
  for (o_pause_menu& panel : button.all<o_pause_menu>()) panel.set_velocity(panel_velocity);
  for (PanelButton& part : button.all<PanelButton>()) part.set_velocity(panel_velocity);
  for (o_enemy& alien : button.all<o_enemy>()) {
    if (alien.kind == AlienKind::alien_rescue) alien.held.path = true;
  }
}

void sc_resume_draw(const GameObject& caller, Painter& painter) {
  const auto write = [&](std::string_view text, Vec2 place, Colour colour) {
    painter.text(f_level_ipad, text, place, {.align = align::centre, .scale = caller.f(1), .colour = colour});
  };
  write("Resume", caller.position, cream);
  // The title is placed from the panel, so it moves along with it, and it is left out when no
  // panel exists.
  if (const auto* panel = caller.first<o_pause_panel>()) {
    write("Game Paused", panel->position + caller.f(121, 0), title_colour);
  }
}

o_pause_old::o_pause_old() : GameObject(&s_button) {
  depth = depths::pause_button;
  // With opacity at 0 the guard in on_press returns early, since below(0, 1) holds.
  animation_speed = opacity = 0;
}

void o_pause_old::on_press() {
  // on_release calls this too, so the paused test also keeps the release from repeating what the
  // press has just done.
  if (paused || below(opacity, 1)) return;
  sc_sound(sd_button_click);
  frame = 1;
  paused = true;
  first<o_pause>()->sc_pause_ipad();
}

void o_pause_old::draw(Painter& painter) const {
  const Rect room = Rect::at({}, room_size());
  draw_self(painter);
  if (paused) painter.rectangle(room, colours::black, dimming);
  else painter.sprite(s_pause_ipad, position, {.scale = f(1)});
  // Painted last, so that the white covers the button and the dimming alike. At its default of 0,
  // nuke leaves them visible.
  painter.rectangle(room, colours::white, nuke);
}

o_pause_stats::o_pause_stats() : BattleObject(&s_pause_panel) { depth = depths::panel; }

void o_pause_stats::draw(Painter& painter) const {
  if (!paused()) return;
  draw_self(painter);
  sc_pause_stats_draw(painter);
}

void o_pause_stats::sc_pause_stats_draw(Painter& painter) const {
  const TextLook lettering{.align = align::centre, .scale = f(1), .colour = cream};
  painter.text(f_level_ipad, number_text(wave()), position + f(-2, 0), lettering);
  painter.text(f_level_ipad, number_text(progress().hscore), position + f(0, 70), lettering);
}

o_pause_shop::o_pause_shop() : GameObject(&s_button) {}

void o_pause_shop::on_press() {
  // The panel's existence is also what makes OldRestart stop drawing itself.
  create<o_shop_panel>(room_centre());
  sc_sound(sd_button_click);
}

}  // namespace tessaryn
