/*
 * The controls hold no deal of their own: they find the open box, change its number of units or
 * tell it to accept or dismiss. The box must therefore exist before them and for as long as they
 * run. Buttons act through the shared press handling, while the arrows read pointer, keys and
 * wheel themselves in each step.
 */
#include "shop/dialog_controls.h"

#include "assets/sprites/dialog.h"
#include "shop/bank.h"
#include "shop/stock.h"
#include "shop/style.h"

namespace tessaryn {
namespace {

using namespace shop_style;

constexpr Colour refusing{252, 58, 49};
constexpr Colour agreeing{117, 225, 0};
constexpr double arrow_reach = 32;
constexpr double pressed_enlargement = 1.1;

}  // namespace

void o_dialog_button_ipad::on_create() {
  sprite = &s_dialog_button_ipad;
  scale = f(1);
  depth = dialog_control_depth;
}

void o_dialog_button_ipad::on_step() {
  // The back key must not throw away the pay for a video.
  if (reply == Reply::yes || dialog().type == DialogType::v4vc_post) return;
  // YES has already returned, so NO or OK alone takes the key. Testing enabled() first leaves the
  // key untaken while the dialog settles.
  if (enabled() && input().take(Key::back)) dialog().dismiss();
}

void o_dialog_button_ipad::act() {
  if (reply == Reply::no) dialog().dismiss();
  else dialog().accept();
  // The save follows the reply, so it holds the balances as the deal left them.
  game().save({progress().coins, progress().plasma, progress().total_cogs});
}

void o_dialog_button_ipad::draw(Painter& painter) const {
  draw_self(painter);
  if (reply == Reply::no) draw_label(painter, "NO", position, {.scale = scale, .colour = refusing});
  else
    draw_label(painter, reply == Reply::yes ? "YES" : "OK", position, {.scale = scale, .colour = agreeing});
}

void o_dialog_arrow::on_create() {
  sprite = &s_dialog_arrow;
  depth = dialog_control_depth;
  opacity = opacity_when(bright());
  enlarge(1);
}

void o_dialog_arrow::on_step() {
  const Pointer& pointer = input().pointer();
  const bool aimed_at = box_distance(pointer.position) <= f(arrow_reach);
  const bool nudged = way == Way::up ? input().pressed(Key::right) || input().wheel() > 0
                                     : input().pressed(Key::left) || input().wheel() < 0;

  if (pointer.pressed && aimed_at && bright() && dialog().available()) enlarge(pressed_enlargement);
  if (pointer.released || nudged) enlarge(1);
  // A key or the wheel counts at once, whereas the pointer counts on release over the arrow.
  if (nudged || (pointer.released && aimed_at)) way == Way::up ? count_up() : count_down();
  // A change of number affects both arrows: going from 1 to 2 brightens the one that counts down.
  // So each refreshes the pair.
  for (o_dialog_arrow& arrow : all<o_dialog_arrow>()) arrow.opacity = opacity_when(arrow.bright());
}

void o_dialog_arrow::count_up() {
  // The balance turns red even if room is short as well. With 100 in hand and a price of 40, the
  // step from 2 to 3 would need 120 and is refused.
  if (!sc_check_currency()) first<o_bank_ipad>()->flag_shortage(dialog().deal.price.currency);
  if (!sc_check_currency() || !sc_check_stack()) return sc_sound(sd_refused);
  ++dialog().stack;
  sc_sound(sd_button_click);
}

void o_dialog_arrow::count_down() {
  if (!bright()) return sc_sound(sd_refused);
  --dialog().stack;
  sc_sound(sd_button_click);
}

bool o_dialog_arrow::sc_check_stack() const {
  return has_room_for(game(), dialog().deal.booster, dialog().stack + 1);
}

bool o_dialog_arrow::sc_check_currency() const {
  return can_afford(game(), dialog().deal.price, dialog().stack + 1);
}

// The up arrow stays bright when only money is short; pressing it then shows which balance falls
// short. Down stops at 1.
bool o_dialog_arrow::bright() const { return way == Way::up ? sc_check_stack() : dialog().stack > 1; }

// The scale is set afresh from the given factor, so repeated calls do not add up. Counting down
// mirrors the sprite.
void o_dialog_arrow::enlarge(double times) { scale = Scale(way == Way::up ? 1 : -1, 1) * f(times); }

}  // namespace tessaryn
