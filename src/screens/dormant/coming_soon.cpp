/*
 * Leads the player to a placeholder screen and back through slow fades. The entry function notes
 * which room to return to in game.soon and starts one outward fade, whose end opens the screen. A
 * press on the back button starts the return fade, which reads game.soon when it ends.
 */
#include "screens/dormant/coming_soon.h"

#include "assets/fonts.h"
#include "assets/sprites/panels.h"
#include "assets/sprites/soon.h"
#include "screens/dormant/menu_extras.h"

namespace tessaryn {
namespace {

constexpr std::pair<std::string_view, Screen> ways_back[]{
    {"r_main", Screen::main_menu},
    {"r_prelevel", Screen::plain_prelevel},
    {"r_level", Screen::plain_level},
};

constexpr double back_size = 1.2;
constexpr Colour notice_colour{255, 222, 51};
constexpr int fade_in_lingering = 2;

}  // namespace

void sc_soon(Game& game) {
  // In a room that matches none of the three names, game.soon keeps its earlier value.
  for (const auto& [name, screen] : ways_back) {
    if (game.room().name == name) game.soon = screen;
  }
  if (!game.exists<o_goto_soon>()) game.create<o_goto_soon>({});
}

void SoonTransition::on_step() {
  // The base class advances on steps 2, 4, 6 and so on, which doubles the length of the fade.
  if (++step_count % 2 == 0) Transition::on_step();
}

void o_goto_soon::leave() {
  world().ports.canvas.release_textures();
  game().go_to(Screen::soon);
}

void o_soon_transition::leave() {
  // The room that comes starts its own music, which must not play over the old.
  strike_room();
  game().go_to(game().soon);
}

o_soon_sign::o_soon_sign() : GameObject(&s_soon_sign) { depth = 1; }

o_soon_back::o_soon_back() : GameObject(&s_button) {}

void o_soon_back::on_create() { scale = f(back_size); }

void o_soon_back::on_press() {
  if (!exists<o_soon_transition>()) create<o_soon_transition>(position);
}

void o_soon_back::draw(Painter& painter) const {
  painter.text(f_main_menu, "Back", position,
               {.align = align::centre, .scale = f(1), .colour = label_colour});
  painter.text(f_main_menu, "Coming Soon...", room_centre(),
               {.align = align::centre, .scale = f(1.4), .colour = notice_colour});
}

void o_fade_in::on_step() {
  veil.lift();
  // The running check keeps the alarm from being set again on each step after the veil has gone.
  if (veil.gone() && !end.running()) end.set(fade_in_lingering);
}

void o_lead_on::on_step() {
  if (!exists<o_fade_in>()) game().sc_load(destination);
}

}  // namespace tessaryn
