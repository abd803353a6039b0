// The layers, colours and icons that the pre-level screen, the shop and their dialog have in common.
#pragma once

#include "assets/fonts.h"
#include "assets/sprites/currency.h"
#include "engine/painter.h"
#include "engine/reals.h"
#include "shop/prices.h"

namespace tessaryn::shop_style {

// From back to front.
inline constexpr double backdrop_depth = 100;
inline constexpr double robot_depth = 90;
inline constexpr double light_depth = 80;
inline constexpr double loadout_depth = 10;
inline constexpr double mask_depth = -10;
inline constexpr double panel_depth = -20;
inline constexpr double panel_control_depth = -30;
inline constexpr double dialog_depth = -40;
inline constexpr double dialog_control_depth = -50;
inline constexpr double bank_depth = -60;

inline constexpr Colour light_cyan{105, 228, 223};
inline constexpr Colour highlight{255, 255, 20};
inline constexpr Colour pale{212, 246, 231};
inline constexpr Colour cream{246, 250, 217};

// The opacity of a button or an arrow whose wish cannot be granted.
constexpr double opacity_when(bool bright) { return bright ? 1 : 0.5; }

constexpr const Sprite& icon_of(Currency currency) {
  return currency == Currency::cogs ? s_coin_cost_ipad : s_plasma_cost_ipad;
}

// A balance or a count, which is never shown as more than it is.
inline std::string whole_text(double value) { return number_text(std::floor(value)); }

// Centred, in the font of titles and buttons.
inline void draw_label(Painter& painter, std::string_view text, Vec2 position, TextLook look) {
  look.align = align::centre;
  painter.text(f_prelevel_main_ipad, text, position, look);
}

}  // namespace tessaryn::shop_style
