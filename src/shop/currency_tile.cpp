/*
 * A tile shows what a pack contains, and its button opens the dialog that sells it; nothing is
 * paid for here. Both find their pack by its index in the same table, and the video pack is the
 * special case with its own conditions, refusals and label. The button checks its conditions in
 * each step to set its opacity, and again when it is used.
 */
#include "shop/currency_tile.h"

#include "ads/controller.h"
#include "assets/sprites/shop.h"
#include "shop/stock.h"
#include "shop/style.h"

namespace tessaryn {
namespace {

using namespace shop_style;

constexpr double window_top = 400;
constexpr double window_bottom = 1150;

}  // namespace

o_currency_tab::o_currency_tab(int pack) : o_parent_tab_boosters(&s_currency_tab), pos(pack) {
  frame = pack;
  // A tile flashes as soon as it is made, and again when its pack is bought.
  flash.start();
}

void o_currency_tab::draw_in_list(Painter& painter) const {
  const Vec2 cog = position + f(pos == video_pack ? -50 : -90, -160);
  draw_self(painter);
  flash.draw(painter, s_currency_cog, pos, position + f(0, -15), f(1));
  painter.sprite(s_coin_cost_ipad, cog, {.scale = f(0.65)});
  painter.text(f_prelevel_main_ipad, cog_packs.at(pos).label, cog + f(35, 0),
               {.align = align::left, .scale = f(0.65), .colour = highlight});
}

o_currency_buy::o_currency_buy(int pack) : ListButton(&s_currency_buy), pos(pack) {}

void o_currency_buy::on_create() {
  ListButton::on_create();
  fade();
}

void o_currency_buy::fade() { opacity = opacity_when(can_be_had()); }

// The video pack ignores the balance and needs a network and a loaded video; the others need only
// their price in hand.
bool o_currency_buy::can_be_had() const {
  if (pos != video_pack) return can_afford(game(), cog_packs.at(pos).price);
  return world().ports.device.network_connected() && first<o_ririv>()->video_ready();
}

// Meant for a pack that can_be_had() has just turned down: for the video pack, a working network
// then leaves the missing video as the reason.
DialogType o_currency_buy::refusal() const {
  if (pos != video_pack) return DialogType::more_c;
  return world().ports.device.network_connected() ? DialogType::ad_error : DialogType::ad_connection;
}

// The list can scroll a button out of view, so the pointer must also lie within the window's
// height.
bool o_currency_buy::can_arm() const { return enabled() && pointer_between(window_top, window_bottom); }

void o_currency_buy::act() {
  const Deal deal{.price = cog_packs.at(pos).price, .pack = pos};
  sc_sound(sd_equip);
  // A faded button still answers, with a dialog that gives the reason and has OK alone. The deal
  // travels with it either way.
  if (!can_be_had()) return sc_dialog_prelevel_ipad(game(), refusal(), deal);
  sc_dialog_ipad(game(), pos == video_pack ? DialogType::v4vc_pre : DialogType::buy_c, deal);
}

void o_currency_buy::draw_in_list(Painter& painter) const {
  const TextLook label{.scale = scale - f(0.25), .alpha = opacity};
  draw_self(painter);
  if (pos == video_pack) {
    draw_label(painter, "FREE", position, label);
    painter.sprite(s_movie_ad, position + Vec2{-93, -39} * scale.x,
                   {.scale = scale - f(0.1), .alpha = opacity});
    return;
  }
  const double price = cog_packs.at(pos).price.amount;
  // A price of 10 or more is a digit wider, so its icon moves from 50 to 65 left of the centre.
  // The offset follows the button's scale, which keeps icon and label together.
  painter.sprite(s_plasma_cost_ipad, position + Vec2{price < 10 ? -50.0 : -65.0, 0} * scale.x,
                 {.scale = scale - f(0.45), .alpha = opacity});
  draw_label(painter, whole_text(price), position, label);
}

}  // namespace tessaryn
