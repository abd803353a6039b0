/*
 * Shows one booster as a row of the shop's list and turns a press on its button into the right
 * dialog. Row and button hold the same Product, whose offer decides the price, the wording and
 * whether there is anything left to sell. The panel must call sc_draw_buttons before the row's
 * first step, because on_step fades the button through its handle. Nothing is paid here: the
 * button passes the deal to sc_dialog_ipad.
 */
#include "shop/product_row.h"

#include "assets/sprites/prelevel.h"
#include "assets/sprites/shop.h"
#include "shop/dialog.h"
#include "shop/product_texts.h"
#include "shop/shop_panel.h"
#include "shop/stock.h"
#include "shop/style.h"
#include "ui/fitted_text.h"

namespace tessaryn {
namespace {

using namespace shop_style;

// From the row's origin.
constexpr Vec2 picture_offset{0, -4};
constexpr Vec2 name_offset{510, -66};
constexpr Vec2 description_offset{178, 55};
constexpr Vec2 count_offset{-79, -72};
constexpr Vec2 price_offset{62, 114};
constexpr Vec2 currency_offset{-58, 114};
constexpr Vec2 first_pip{124, 60};
constexpr Vec2 pip_pitch{0, -65};
constexpr Vec2 button_offset{980, 20};

constexpr double count_width = 60;
constexpr double window_top = 400;
constexpr double window_bottom = 1160;
constexpr Colour upgrade_label{253, 246, 18};

}  // namespace

// Once this is false the button is neither drawn nor able to act, though the row itself stays in
// the list.
bool Product::on_sale(const Game& game) const {
  return offer == Offer::unit ? has_room_for(game, type, 1) : can_upgrade(game, type);
}

o_shop_product_info_ipad::o_shop_product_info_ipad(Product sold)
    : o_parent_tab_boosters(&s_shop_product_info_ipad), product(sold) {}

void o_shop_product_info_ipad::sc_draw_buttons() {
  // The button's place is counted from the list's corner, like the row's own start, and not from
  // the row's position in the room.
  button = first<o_shop_panel_ipad>()->add<o_shop_button_ipad>(start + f(button_offset), product);
  // Sets the opacity at once, so that the button does not wait for the row's first step to show
  // whether its price can be met.
  sc_fade_button();
}

void o_shop_product_info_ipad::on_step() {
  sc_fade_button();
  flash.step();
}

void o_shop_product_info_ipad::sc_fade_button() const {
  button->opacity = opacity_when(can_afford(game(), product.price()));
}

void o_shop_product_info_ipad::sc_draw_info(Painter& painter) const {
  // A row outside what the painter shows is skipped before its texts are measured.
  if (!painter.shows(box())) return;
  draw_self(painter);
  flash.draw(painter, s_boosters_shop, icon_frame(product.type), position + f(picture_offset), f(1));
  draw_label(painter, booster_info[product.type].name, position + f(name_offset),
             {.scale = f(0.65), .colour = light_cyan});
  draw_description(painter);
  draw_figures(painter);
}

void o_shop_product_info_ipad::draw_description(Painter& painter) const {
  const Upgrade& upgrade = progress().upgrades[product.type];
  // At the top level there is no next one to announce, so an upgrade row falls back to the plain
  // description with the bonus gained so far.
  const ProductText text = product.offer == Offer::upgrade && product.on_sale(game())
                               ? upgrade_description(product.type, upgrade.level)
                               : booster_description(product.type, upgrade.bonus);
  const Font& font = f_product_description_ipad;
  const Vec2 at = position + f(description_offset);
  painter.text(font, text.sentence, at, {.align = align::left, .scale = scale, .colour = pale});
  // The Plasma Cannon's wordings have no number and so no gap to look for.
  if (text.number.empty()) return;
  // The gap is measured in the unscaled font from the sentence's left edge, so its centre is
  // scaled before it is added to the text's place.
  painter.text(font, text.number, at + f(text_gap(font, text.sentence, align::left).centre()),
               {.align = align::centre, .scale = scale, .colour = highlight});
}

void o_shop_product_info_ipad::draw_figures(Painter& painter) const {
  const Font& font = f_prelevel_coins_ipad;
  draw_fitted(painter, font, whole_text(owned_units(game(), product.type)), position + f(count_offset),
              f(count_width), {.align = align::right, .scale = f(0.7), .colour = pale});

  const Price price = product.price();
  painter.sprite(icon_of(price.currency), position + f(currency_offset), {.scale = f(0.6)});
  painter.text(font, whole_text(price.amount), position + f(price_offset),
               {.align = align::right, .scale = f(0.7), .colour = cream});

  const double level = progress().upgrades[product.type].level;
  // The level is a double, so whole levels are counted by comparison. At level 2 the pips stand at
  // heights 60 and 60 - 65 = -5, one above the other.
  for (int pip = 0; pip < top_upgrade_level && pip + 1 <= level; ++pip) {
    painter.sprite(s_upgrade_indicator_ipad, position + f(first_pip + pip_pitch * pip), {.scale = scale});
  }
}

o_shop_button_ipad::o_shop_button_ipad(Product sold) : ListButton(&s_shop_button_pad), product(sold) {}

bool o_shop_button_ipad::enabled() const {
  return !exists<o_dialog_parent>() && pointer_between(window_top, window_bottom);
}

bool o_shop_button_ipad::can_act() const {
  // Letting go of the scroll knob over a button must not count as a press on it.
  return enabled() && product.on_sale(game()) && !first<o_shop_panel_ipad>()->list().knob_just_held();
}

void o_shop_button_ipad::act() {
  using enum DialogType;
  // A price out of reach does not block the press; it leads to a dialog about the shortfall. With
  // 12 cogs, a unit at 20 opens more_b instead of buy. The test is for a single unit, whatever
  // count is chosen later.
  const bool affordable = can_afford(game(), product.price());
  const DialogType type =
      product.offer == Offer::unit ? (affordable ? buy : more_b) : (affordable ? upgrade : more_u);
  sc_dialog_ipad(game(), type, {.price = product.price(), .booster = product.type});
  sc_sound(sd_equip);
}

void o_shop_button_ipad::sc_draw_button_shop(Painter& painter) const {
  if (!product.on_sale(game())) return;
  draw_self(painter);
  painter.sprite(s_shop_button_ipad, position, {.scale = scale});
  const bool upgrade = product.offer == Offer::upgrade;
  draw_label(painter, upgrade ? "Upgrade" : "Buy", position,
             {.scale = scale - f(0.5), .colour = upgrade ? upgrade_label : colours::white, .alpha = opacity});
}

}  // namespace tessaryn
