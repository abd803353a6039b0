/*
 * Sets the depths at creation and paints the two wide pictures through Halves, which is given the
 * cut for the 4:3 room.
 */
#include "screens/menu/sky.h"

#include "assets/sprites/menu.h"
#include "screens/menu/depths.h"
#include "shell/halves.h"

namespace tessaryn {

void o_bck_main::on_create() { depth = menu_depth::backdrop; }

void o_bck_main::draw(Painter& painter) const {
  // The backdrop is the rearmost thing in the menu, so it can do without blending; the mask has
  // the scene behind it and keeps the default.
  Halves{s_bck_main_left, s_bck_main_right, menu_cut_43, 0, Blend::none}.draw(painter, layout());
}

void o_black_mask::on_create() { depth = menu_depth::mask; }

void o_black_mask::draw(Painter& painter) const {
  Halves{s_black_mask_left, s_black_mask_right, menu_cut_43}.draw(painter, layout());
}

void o_planet::on_create() {
  depth = menu_depth::planets;
  scale = f(1);
}

}  // namespace tessaryn
