/*
 * Opening a dialog clears away the one before it, then creates the box and after it the controls,
 * which look the box up. The box carries the kind and the deal from the opener to accept(), which
 * closes everything and then carries out what the kind stands for. Purchases change the stock
 * through the shop's own functions, and the methods here add the sound, the flash and the movement
 * in the bank. A video takes two dialogs, one that starts it and one that pays.
 */
#include "shop/dialog.h"

#include "ads/controller.h"
#include "ads/usage_counter.h"
#include "assets/sprites/dialog.h"
#include "shop/bank.h"
#include "shop/carousel.h"
#include "shop/currency_tile.h"
#include "shop/dialog_controls.h"
#include "shop/dialog_texts.h"
#include "shop/prelevel_screen.h"
#include "shop/shop_tabs.h"
#include "shop/stock.h"
#include "shop/style.h"

namespace tessaryn {
namespace {

using Reply = o_dialog_button_ipad::Reply;

constexpr Vec2 left_button{-312, 345};
constexpr Vec2 right_button{312, 345};
constexpr double arrow_distance = 265;
constexpr double veil_opacity = 0.95;

// Any dialog part may be destroyed here, so references to an earlier box must not be used after
// this call.
o_dialog_ipad& open_box(Game& game, DialogType type, const Deal& deal) {
  // The thanks for a video come when they come, and take the place of whatever is open.
  game.destroy_all<o_dialog_parent>();
  return game.create<o_dialog_ipad>(game.room().size / 2, type, deal);
}

void show_payment(o_bank_ipad& bank, Currency currency) {
  if (currency == Currency::cogs) return bank.turn_cog();
  bank.sc_sound(sd_tesla_hit);
  bank.pulse_plasma();
}

}  // namespace

void sc_dialog_ipad(Game& game, DialogType type, const Deal& deal) {
  const o_dialog_ipad& box = open_box(game, type, deal);
  game.create<o_dialog_button_ipad>(box.position + box.f(left_button), Reply::no);
  game.create<o_dialog_button_ipad>(box.position + box.f(right_button), Reply::yes);
  // The other kinds get no arrows, since buy_units() alone reads the chosen number.
  if (type != DialogType::buy) return;
  game.create<o_dialog_arrow>(box.position - box.f(arrow_distance, 0), o_dialog_arrow::Way::down);
  game.create<o_dialog_arrow>(box.position + box.f(arrow_distance, 0), o_dialog_arrow::Way::up);
}

void sc_dialog_prelevel_ipad(Game& game, DialogType type, const Deal& deal) {
  const o_dialog_ipad& box = open_box(game, type, deal);
  game.create<o_dialog_button_ipad>(box.position + box.f(right_button), Reply::ok);
}

o_dialog_ipad::o_dialog_ipad(DialogType kind, const Deal& about)
    : o_dialog_parent(&s_dialog_ipad), type(kind), deal(about) {}

void o_dialog_ipad::on_create() {
  scale = f(1);
  depth = shop_style::dialog_depth;
  // The controls ask available() before they act, so a tap meant for what lay beneath does not
  // answer the dialog as it opens.
  settling.set(settling_steps);
}

void o_dialog_ipad::draw(Painter& painter) const {
  painter.rectangle(Rect::at({}, room_size()), colours::black, veil_opacity);
  draw_self(painter);
  draw_dialog_text(painter, *this);
}

void o_dialog_ipad::dismiss() {
  sc_sound(sd_button_click);
  destroy_all<o_dialog_parent>();
}

void o_dialog_ipad::accept() {
  // Closing comes first, so that a dialog opened by the action below is not destroyed along with
  // this one. The kind, the deal and the number of units are still read afterwards, so a destroyed
  // object has to outlive this call.
  destroy_all<o_dialog_parent>();
  switch (type) {
    case DialogType::buy: return buy_units();
    case DialogType::upgrade: return buy_upgrade();
    case DialogType::buy_c: return buy_pack();
    case DialogType::v4vc_post: return pay_for_video();
    case DialogType::v4vc_pre: return show_video();
    case DialogType::more_b:
    // A player short of the price of a unit or a level is taken to another tab; one short of a
    // pack just has the dialog closed.
    case DialogType::more_u: sc_sound(sd_button_click); return first<o_shop_tab_corner_ipad>()->select();
    default: return sc_sound(sd_button_click);
  }
}

void o_dialog_ipad::buy_units() const {
  sc_sound(sd_purchase);
  flash_row();
  // The deal's price is for one unit and the stack says how many; count_up() raises it only while
  // balance and room allow.
  sc_booster_buy(game(), deal.booster, stack);
  show_payment(*first<o_bank_ipad>(), deal.price.currency);
  // A first unit adds a type to the inventory, so the ring goes back to its starting place.
  first<o_prelevel_select>()->rewind();
}

void o_dialog_ipad::buy_upgrade() const {
  sc_sound(sd_purchase);
  flash_row();
  sc_booster_upgrade(game(), deal.booster);
  // Pulsing directly leaves out the extra sound that show_payment() plays for plasma.
  first<o_bank_ipad>()->pulse_plasma();
}

// A video can end after the shop has been closed, so there may be no tile and no balance display.
void o_dialog_ipad::buy_pack() const {
  sc_sound(sd_purchase);
  buy_cog_pack(game(), cog_packs.at(deal.pack));
  for (o_currency_tab& tile : all<o_currency_tab>()) {
    if (tile.pos == deal.pack) tile.flash.start();
  }
  for (o_bank_ipad& bank : all<o_bank_ipad>()) {
    show_payment(bank, Currency::cogs);
    // Watching a video costs no plasma, so that pack turns the cog alone.
    if (deal.pack != video_pack) show_payment(bank, Currency::plasma);
  }
}

void o_dialog_ipad::show_video() const {
  sc_sound(sd_button_click);
  sc_set_audio_alarm();
  first<o_ririv>()->show_video();
}

void o_dialog_ipad::pay_for_video() const {
  // The reward is handled as the purchase of the pack in the deal, which is the video pack unless
  // the opener says otherwise.
  buy_pack();
  for (const o_flurry& counter : all<o_flurry>()) counter.count_free_cogs();
}

void o_dialog_ipad::flash_row() const {
  for (auto& row : all<o_shop_product_info_ipad>()) {
    if (row.product.type == deal.booster) row.flash.start();
  }
}

}  // namespace tessaryn
