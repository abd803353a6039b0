/*
 * Builds optional main menu pieces: labelled buttons that lead to the placeholder screen, picture
 * links and a drifting logo. Each labelled button waits for its leader to become visible enough,
 * then fades in; a press hands over to sc_soon and switches the button to its pressed look.
 */
#include "screens/dormant/menu_extras.h"

#include "assets/fonts.h"
#include "assets/sprites/menu.h"
#include "assets/sprites/panels.h"
#include "battle/dormant/old_pause.h"
#include "screens/dormant/coming_soon.h"

namespace tessaryn {
namespace {

constexpr double button_slide = 15;
constexpr double button_fade = 0.04;
constexpr double leader_opacity = 0.35;
constexpr int spark_interval = 30;
constexpr Vec2 spark_reach{80, 20};
constexpr Vec2 logo_drift{-5, 0};

}  // namespace

SoonButton::SoonButton(std::string_view text) : o_buttons(s_button, button_slide), label(text) {}

void SoonButton::on_step() {
  if (const Instance* ahead = leader(); ahead && at_least(ahead->opacity, leader_opacity))
    fade_in(button_fade);
}

void SoonButton::act() {
  // Once the play button's transition is running, a press must not start a second way out of the
  // menu.
  if (leaving()) return;
  sc_soon(game());
  transition = true;
}

void SoonButton::draw(Painter& painter) const {
  sc_draw_main_text(painter);
  // Nothing clears the flag, so the second frame stays until the button ends; it is drawn after
  // the label and so on top of it.
  if (transition) painter.sprite(s_button, position, {.frame = 1, .scale = scale, .alpha = opacity});
}

void SoonButton::sc_draw_main_text(Painter& painter) const {
  draw_self(painter);
  painter.text(f_main_menu, label, position,
               {.align = align::centre, .scale = f(1), .colour = label_colour, .alpha = opacity});
}

void o_shop::on_step() {
  SoonButton::on_step();
  // The count advances before the panel is checked, so the rhythm of 30 steps carries on while the
  // shop panel hides the sparks.
  if (++step_count % spark_interval != 0 || exists<o_shop_panel>()) return;
  const Vec2 shift{random().real(-spark_reach.x, spark_reach.x),
                   random().real(-spark_reach.y, spark_reach.y)};
  effects().above(Effect::spark, position + shift, EffectSize::small, colours::white);
}

obj_facebook::obj_facebook() : PlainLink(s_facebook, WebAddresses{}.facebook) {}

obj_promo::obj_promo() : PlainLink(s_rate, WebAddresses{}.google_play) {}

o_game_logo::o_game_logo() : GameObject(&s_menu_logo) { set_velocity(logo_drift); }

}  // namespace tessaryn
