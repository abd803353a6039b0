/*
 * Asks a question with two possible replies and acts on the one pressed. The box and its buttons
 * are separate objects placed around the room's centre, and either reply removes all three. A yes
 * first settles the coins and starts the way home.
 */
#include "battle/dormant/confirm.h"

#include "assets/fonts.h"
#include "assets/sprites/panels.h"
#include "battle/level.h"

namespace tessaryn {
namespace {

// Well in front of the other panels; the buttons go one further, in front of the box.
constexpr double box_depth = depths::panel - 20;
constexpr double dimming = 0.5;
constexpr double button_scale = 0.5;
constexpr double music_fade_ms = 600;
constexpr Colour question_colour{105, 228, 223};
constexpr Colour yes_colour{255, 255, 20};
constexpr Colour no_colour{223, 13, 38};

}  // namespace

void sc_confirm(Game& game) {
  const Vec2 centre = game.room().size / 2;
  game.create<o_confirm>(centre);
  game.create<o_confirm_button>(centre + game.layout.f(-60, 100), o_confirm_button::Reply::yes);
  game.create<o_confirm_button>(centre + game.layout.f(60, 100), o_confirm_button::Reply::no);
}

o_confirm::o_confirm() : PanelCover(&s_pause_panel) { depth = box_depth; }

void o_confirm::draw(Painter& painter) const {
  // Drawn before the box itself, so it darkens the whole room behind the question but not the box.
  painter.rectangle(Rect::at({}, room_size()), colours::black, dimming);
  draw_self(painter);
  painter.text(f_level_ipad, "Do you want to quit and##return to the main menu?", position,
               {.align = align::bottom, .scale = f(0.8), .colour = question_colour});
}

o_confirm_button::o_confirm_button(Reply given) : GameObject(&s_button), reply(given) {
  depth = box_depth - 1;
  animation_speed = 0;
}

void o_confirm_button::on_create() { scale = f(button_scale); }

void o_confirm_button::on_press() {
  sc_sound(sd_button_click);
  if (reply == Reply::yes) quit_battle();
  else if (auto* home = first<o_pause_home>()) home->frame = 0;
  destroy_all<o_confirm>();
  destroy_all<o_confirm_button>();
}

void o_confirm_button::quit_battle() {
  // Takes the coins of this battle off the total: 500 with 40 from the level leaves 460. It needs
  // the level, so it comes before the room is left.
  progress().coins -= first<o_level>()->coins;
  sc_persistent(world(), false);
  sc_home(*this);
  audio().fade_music(0, music_fade_ms);
}

void o_confirm_button::draw(Painter& painter) const {
  const bool yes = reply == Reply::yes;
  draw_self(painter);
  painter.text(f_level_ipad, yes ? "YES" : "NO", position,
               {.align = align::centre, .scale = scale, .colour = yes ? yes_colour : no_colour});
}

}  // namespace tessaryn
