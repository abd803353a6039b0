/*
 * Describes the four tabs as constant designs and fills the list from the one shown. Showing a tab
 * marks it as the only active one, has the panel empty and restart the list, and then adds the
 * tab's own elements. When the panel finds the list at its end, it calls back to the active tab,
 * and the three tabs with product rows answer with the measured places of their bottom end.
 */
#include "shop/shop_tabs.h"

#include "assets/sprites/shop.h"
#include "shop/currency_tile.h"
#include "shop/dialog.h"
#include "shop/style.h"

namespace tessaryn {
namespace {

using namespace shop_style;
using enum BoosterType;
using Design = o_parent_tabs_ipad::Design;

// The order here is the order of the rows from top to bottom.
constexpr std::array booster_rows{booster_repair, booster_ammo,      booster_slow,  booster_freeze,
                                  booster_shield, booster_turret,    booster_chaos, booster_black_hole,
                                  booster_robot,  booster_armageddon};
constexpr std::array weapon_rows{booster_minigun, booster_homing, booster_laser, booster_tesla,
                                 booster_plasma};
constexpr std::array upgrade_rows{booster_repair, booster_ammo,       booster_slow,    booster_freeze,
                                  booster_shield, booster_armageddon, booster_turret,  booster_chaos,
                                  booster_robot,  booster_black_hole, booster_minigun, booster_homing,
                                  booster_laser,  booster_tesla,      booster_plasma};

// Each list at its bottom end, at full resolution and in the 0.7 layout, whose figures are its own and not
// the others scaled. The Currency tab's figures are those of its first tile and button, as all move alike.
constexpr ListEnds currency_end{{172, 436, 556}, {119.04, 306.56, 390.94}};
constexpr ListEnds boosters_end{{1826.65, 564, 1028}, {1284.36, 396.56, 722.81}};
constexpr ListEnds weapons_end{{528, 564, 1028}, {369.87, 395.09, 720.13}};
constexpr ListEnds upgrades_end{{3130.88, 564, 1028}, {2193.24, 395.09, 720.13}};

// It has no rows, because its tab overrides fill_list to lay out cog packs.
constexpr Design currency_tab{"Currency", &s_shop_tab_corner_ipad, 4, 200, currency_end};
constexpr Design boosters_tab{"Boosters", &s_shop_tab_middle_ipad, 1, 2056, boosters_end, booster_rows};
constexpr Design weapons_tab{"Weapons", &s_shop_tab_middle_ipad, -1, 594, weapons_end, weapon_rows};
constexpr Design upgrades_tab{"Upgrades",   &s_shop_tab_corner_ipad, -4, 3524, upgrades_end,
                              upgrade_rows, Offer::upgrade};

// In the list.
constexpr Vec2 first_row{160, 112};
constexpr Vec2 row_pitch{0, 260};
constexpr Vec2 first_tile{160, 228};
constexpr Vec2 tile_pitch{320, 0};
constexpr Vec2 tile_button_offset{0, 135};

constexpr Colour inactive_label{14, 41, 53};

}  // namespace

void o_parent_tabs_ipad::on_create() {
  // A negative label angle marks the right half, where a horizontal scale of -1 mirrors the
  // sprite. The label is drawn with a scale of its own and stays readable.
  scale = {f(design.label_angle < 0 ? -1 : 1), f(1)};
  depth = panel_control_depth;
}

void o_parent_tabs_ipad::select() {
  // Pressing the shown tab again neither clicks nor sends its list back to the top.
  if (active || exists<o_dialog_parent>()) return;
  sc_sound(sd_button_click);
  show();
}

void o_parent_tabs_ipad::show() {
  // Comparing addresses leaves exactly one tab active, which the panel relies on when it looks for
  // the active one.
  for (o_parent_tabs_ipad& tab : all<o_parent_tabs_ipad>()) tab.active = &tab == this;
  // The list stops where its rows stand at the bottom end, so that it comes back to the top in one piece.
  first<o_shop_panel_ipad>()->start_list({design.list_length, bottom_end().shift / layout().factor()});
  // Has to follow start_list, which destroys the elements of whichever list was there.
  fill_list();
}

// Rows stand 260 apart from 112 down, so the tenth booster starts at 112 + 9 * 260 = 2452 before
// scaling. Each row gets its buttons before the next row is added, which keeps rows and buttons in
// the same order for put_at_end.
void o_parent_tabs_ipad::fill_list() const {
  Vec2 place = first_row;
  for (BoosterType type : design.rows) {
    first<o_shop_panel_ipad>()
        ->add<o_shop_product_info_ipad>(f(place), Product{type, design.offer})
        .sc_draw_buttons();
    place += row_pitch;
  }
}

void o_shop_tab_corner_ipad::fill_list() const {
  const o_shop_panel_ipad& panel = *first<o_shop_panel_ipad>();
  for (int pack = 0; pack < std::ssize(cog_packs); ++pack) {
    const Vec2 place = first_tile + tile_pitch * pack;
    // The tile goes in before its button, so that the button is drawn over it. Pack 1 has its tile
    // at (480, 228) and its button at (480, 363).
    panel.add<o_currency_tab>(f(place), pack);
    panel.add<o_currency_buy>(f(place + tile_button_offset), pack);
  }
}

const BottomEnd& o_parent_tabs_ipad::bottom_end() const {
  return layout().full_resolution() ? design.ends.full : design.ends.scaled;
}

// Only for tabs with product rows, as the panel looks up the last one. The Currency tab keeps the
// empty rest_at_end.
void o_parent_tabs_ipad::put_at_end() const { first<o_shop_panel_ipad>()->put_at_end(bottom_end()); }

void o_shop_tab_middle_left_ipad::sc_set_y_booster() const { put_at_end(); }

void o_shop_tab_middle_right_ipad::sc_set_y_weapons() const { put_at_end(); }

void o_shop_tab_corner_right_ipad::sc_set_y_upgrades() const { put_at_end(); }

void o_parent_tabs_ipad::draw(Painter& painter) const {
  if (!active) {
    // A black copy turned by one degree lies under an inactive tab as its shadow.
    painter.sprite(*sprite, position, {.scale = scale, .angle = 1, .tint = colours::black, .alpha = 0.9});
  }
  painter.sprite(*sprite, position, {.frame = active ? 0.0 : 1.0, .scale = scale});
  draw_label(
      painter, design.label, position,
      {.scale = f(0.6), .angle = design.label_angle, .colour = active ? colours::white : inactive_label});
}

// The base keeps a reference to the design, so a design must outlive its tab, as these constants
// do.
o_shop_tab_corner_ipad::o_shop_tab_corner_ipad() : o_parent_tabs_ipad(currency_tab) {}
o_shop_tab_middle_left_ipad::o_shop_tab_middle_left_ipad() : o_parent_tabs_ipad(boosters_tab) {}
o_shop_tab_middle_right_ipad::o_shop_tab_middle_right_ipad() : o_parent_tabs_ipad(weapons_tab) {}
o_shop_tab_corner_right_ipad::o_shop_tab_corner_right_ipad() : o_parent_tabs_ipad(upgrades_tab) {}

}  // namespace tessaryn
