/*
 * Sets up the shop over the pre-level screen and tells the screen's controls when to listen.
 * open_shop creates the bank and the panel; while the panel exists prelevel_listens is false, and
 * while the bank exists the mask darkens the room.
 */
#include "shop/prelevel_screen.h"

#include "assets/sprites/prelevel.h"
#include "shell/transitions.h"
#include "shop/bank.h"
#include "shop/dialog.h"
#include "shop/shop_panel.h"
#include "shop/style.h"

namespace tessaryn {
namespace {

using namespace shop_style;

constexpr Vec2 narrow_bank_position{1785, 120};
constexpr double wide_panel_y = 777;
constexpr Vec2 wide_bank_offset{883, -492};  // from the panel

constexpr double title_drop = 16;
constexpr double mask_opacity = 0.9;

}  // namespace

bool prelevel_listens(const Game& game) {
  return !game.exists<o_shop_panel_ipad, o_dialog_parent, Transition>();
}

// Does not check for a shop that is already open, so callers must ask prelevel_listens first, as
// the shop button does through can_act.
void open_shop(Game& game) {
  const Layout& layout = game.layout;
  Vec2 panel = layout.room_size() / 2;
  if (layout.wide()) panel.y = layout.f(wide_panel_y);
  game.create<o_bank_ipad>(layout.wide() ? panel + layout.f(wide_bank_offset)
                                         : layout.f(narrow_bank_position));
  game.create<o_shop_panel_ipad>(panel);
  game.audio.sc_sound(sd_button_click);
}

void o_prelevel_title_ipad::on_create() {
  sprite = &s_prelevel_select;
  scale = f(1);
  depth = loadout_depth;
  resting_y = position.y;
  position.y -= f(title_drop);
}

void o_prelevel_title_ipad::on_step() {
  // The title starts 16 layout pixels too high and falls one a step, so it lands after about 16
  // steps; from then on the panel's sound is stopped.
  if (below(position.y, resting_y)) position.y += f(1);
  else audio().stop(sd_ui_panel_loop);
}

void o_prelevel_title_ipad::draw(Painter& painter) const {
  draw_self(painter);
  draw_label(painter, "Select Boosters", position + f(0, 14), {.scale = f(0.85), .colour = pale});
}

void o_prelevel_black_mask::on_create() { depth = mask_depth; }

void o_prelevel_black_mask::draw(Painter& painter) const {
  if (exists<o_bank_ipad>()) painter.rectangle(Rect::at({}, room_size()), colours::black, mask_opacity);
}

}  // namespace tessaryn
