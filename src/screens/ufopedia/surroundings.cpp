/*
 * Draws the backdrop, the title and the Ok button of the UFO-pedia, and starts the transition out
 * when the button or the back key is used.
 */
#include "screens/ufopedia/surroundings.h"

#include "assets/fonts.h"
#include "assets/sprites/ufopedia.h"
#include "battle/backdrops.h"
#include "shell/transitions.h"

namespace tessaryn {
namespace {

constexpr double darkening = 0.9;
constexpr Colour ok_colour{117, 225, 0};

}  // namespace

void o_bck_ufopedia::draw(Painter& painter) const {
  battle_sky.draw(painter, layout());
  battle_ground.draw(painter, layout());
}

o_ufopedia_title::o_ufopedia_title() : GameObject(&s_ufopedia_title) {}

void o_ufopedia_title::draw(Painter& painter) const {
  // The darkening comes first, so that the title's own picture and text stay bright.
  painter.rectangle(Rect::at({}, room_size()), colours::black, darkening);
  draw_self(painter);
  painter.text(f_prelevel_main_ipad, "UFO-pedia", position, {.align = align::centre, .scale = scale});
}

o_ufopedia_back::o_ufopedia_back() : Button(&s_ufopedia_back) {}

void o_ufopedia_back::on_step() {
  // The key calls act directly, so it has to check enabled itself.
  if (input().pressed(Key::back) && enabled()) act();
}

// The transition that act creates turns the button off, so a second press cannot start another.
bool o_ufopedia_back::enabled() const { return !exists<o_transition_out>(); }

void o_ufopedia_back::act() {
  sc_sound(sd_button_click);
  create<o_transition_out>(position);
}

void o_ufopedia_back::draw(Painter& painter) const {
  draw_self(painter);
  painter.text(f_prelevel_main_ipad, "Ok", position,
               {.align = align::centre, .scale = scale, .colour = ok_colour});
}

}  // namespace tessaryn
