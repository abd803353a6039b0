/*
 * Furnishes the main menu in two parts: the scene of sky, vortex and Earth, and the bar with its
 * buttons, which wait past the right edge. Scene positions are given once, as points of the wide
 * backdrop, and converted for the room at hand. The vortex and the launcher get their flight paths
 * from the same set, chosen by layout.
 */
#include "assets/fonts.h"
#include "assets/sprites/menu.h"
#include "content/menu_paths.h"
#include "content/rooms.h"
#include "screens/menu/earth.h"
#include "screens/menu/menubar.h"
#include "screens/menu/missiles.h"
#include "screens/menu/sky.h"
#include "screens/menu/social.h"
#include "screens/menu/vortex.h"
#include "shell/transition_in.h"

namespace tessaryn {
namespace {

constexpr int star_markers = 3;
constexpr int slide_steps = 50;
constexpr double button_spacing = 220;

void place_scene(Room& room, const Layout& layout) {
  // From a point of the wide backdrop to where this room shows it.
  const auto at = [&](double x, double y) {
    // The 4:3 room loses a strip on the left, so that is taken off before scaling.
    if (!layout.wide()) return layout.f(x - menu_cut_43, y);
    // A wide point keeps its share of the width and height, so one in the middle stays there even
    // where the scaled room's proportions differ slightly.
    return Vec2{x, y} * room.size / Layout{ScreenShape::shape_169}.room_size();
  };
  const MenuPaths& paths = menu_paths(layout);

  room.place<o_bck_main>();
  // The 4:3 room shows less at the sides, so the planets stand further in: 570 instead of 320, and
  // 2130 instead of 2440.
  room.place<o_planet>(layout.wide() ? at(320, 280) : at(570, 230), s_planet1);
  room.place<o_planet>(layout.wide() ? at(2440, 1370) : at(2130, 1370), s_planet2);
  room.place<o_vortex5>(at(970, 700), paths.aliens);
  room.place<o_vortex1>();
  room.place<o_vortex2>();
  room.place<o_vortex3>();
  room.place<o_vortex4>();
  room.place<o_earth>(at(1000, 2290));
  room.place<o_black_mask>();
  room.place<o_launcher>(at(1000, 1480), paths.missiles);
  // The stars begin outside the room, out of sight.
  for (int i = 0; i < star_markers; ++i) room.place<o_star>({-100, -100});
}

// They start beyond the right edge, and come to rest in one column under the title.
void place_bar_and_buttons(Room& room, const Layout& layout) {
  // This is the resting place plus the way covered in slide_steps steps. After 50 steps at
  // slide_speed, overhang minus half the bar's width is left, which puts the right end of a bar
  // with a central origin just overhang past the room's edge.
  const double beyond_edge =
      o_menubar::overhang - s_menubar.width() / 2 + o_menubar::slide_speed * slide_steps;
  const auto at = [&](double x, double y) { return Vec2{room.size.x, 0} + layout.f(beyond_edge + x, y); };
  const double column = layout.wide() ? 0 : 130;

  room.place<o_menubar>(at(0, 310));
  room.place<o_play>(at(column, 830));
  room.place<o_extra>(at(column - button_spacing, 1090));
  room.place<o_settings>(at(column, 1090));
  room.place<o_exit>(at(column + button_spacing, 1090));
}

}  // namespace

void furnish_main_menu(Room& room, const Layout& layout) {
  room.sprites = {menu_sprites};
  room.fonts = {&f_main_menu};
  room.place<o_transition_in>();
  place_scene(room, layout);
  place_bar_and_buttons(room, layout);
}

}  // namespace tessaryn
