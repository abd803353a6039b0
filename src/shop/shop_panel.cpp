/*
 * Opens the shop, scrolls its list and takes it all down again. The ScrollingList holds how far
 * the list has moved; the elements are separate objects which the panel shifts to match, and each
 * remembers its starting place in the list. On a step the panel feeds the pointer to the list,
 * then either puts the elements back at their starts, moves them by the difference, or lets the
 * active tab set the bottom end. Tabs refill the list through start_list and add.
 */
#include "shop/shop_panel.h"

#include "assets/sprites/dialog.h"
#include "assets/sprites/shop.h"
#include "shop/bank.h"
#include "shop/dialog.h"
#include "shop/shop_tabs.h"
#include "shop/style.h"

namespace tessaryn {
namespace {

using namespace shop_style;

constexpr double shopping_music_gain = 0.7;
constexpr int ok_settling_steps = 6;
constexpr Colour ok_colour{116, 225, 0};

// From a bottom end's measures to places in the list.
constexpr double row_drop = 60;
constexpr double button_lift = 380;

// For each screen-shape class, in its own pixels. The finger window is measured from the panel's centre.
constexpr EnumArray<ScreenShape, ListLayout, total_screen_shapes> list_layouts{{
    {.finger_window = {-654, -368, 586, 382}, .knob_bottom = 1082, .band_top = 400, .band_bottom = 1150},
    {.finger_window = {-643, -368, 597, 382}, .knob_bottom = 1082, .band_top = 400, .band_bottom = 1150},
    {.finger_window = {-440, -256, 432, 271}, .knob_bottom = 761, .band_top = 281, .band_bottom = 809},
    {.finger_window = {-458, -258, 410, 267}, .knob_bottom = 758, .band_top = 280, .band_bottom = 806},
}};

}  // namespace

void o_shop_panel_ipad::on_create() {
  sprite = &s_shop_panel_ipad;
  scale = f(1);
  depth = panel_depth;
  audio().fade_music(shopping_music_gain);
  // Comes before the children, as the knob's place and the first tab's list are both taken from
  // it.
  scrolling.emplace(world().ports.canvas, list_layout(), EndClamp{});

  auto& currency = create<o_shop_tab_corner_ipad>(position + f(-490, -460));
  create<o_shop_tab_middle_left_ipad>(position + f(-166, -464));
  create<o_shop_tab_middle_right_ipad>(position + f(166, -464));
  create<o_shop_tab_corner_right_ipad>(position + f(490, -460));
  create<o_shop_ok_button_ipad>(position + f(0, 525));
  create<o_scroll_ipad>(list().knob_position());
  // Comes last: showing a tab restarts the list and places the knob, so both must already exist.
  currency.show();
}

ListLayout o_shop_panel_ipad::list_layout() const {
  ListLayout measures = list_layouts[layout().screen_shape];
  measures.panel = position;
  measures.factor = f(1);
  // Turns the window from panel-centred to room coordinates, those of the pointer.
  measures.finger_window = measures.finger_window.moved(position);
  return measures;
}

void o_shop_panel_ipad::start_list(EndClamp ends) {
  destroy_all<o_parent_tab_boosters>();
  scrolling->restart(ends);
  sc_set_start_y();
}

void o_shop_panel_ipad::on_step() {
  const double scrolled_before = list().scrolled();
  if (exists<o_dialog_parent>()) scrolling->halt();
  else scrolling->step(input().pointer(), first<o_scroll_ipad>()->box());

  // At the top the places are worked out afresh from each start, so rounding gathered while
  // scrolling is dropped there.
  if (list().at_top()) return sc_set_start_y();
  // Scrolling from 30 to 42 gives -12, which moves the elements up by 12.
  move_elements(scrolled_before - list().scrolled());
  if (list().at_end()) first<o_parent_tabs_ipad>([](const auto& tab) { return tab.active; })->rest_at_end();
}

void o_shop_panel_ipad::sc_set_start_y() const {
  for (auto& element : all<o_parent_tab_boosters>()) element.position = list().place(element.start);
  first<o_scroll_ipad>()->position = list().track_top();
}

void o_shop_panel_ipad::move_elements(double down) const {
  for (auto& element : all<o_parent_tab_boosters>()) element.position.y += down;
  first<o_scroll_ipad>()->position = list().knob_position();
}

// Sets places outright instead of shifting them, so it can run on every step spent at the end.
// There must be at least one product row, and the last button must belong to the last row.
void o_shop_panel_ipad::put_at_end(const BottomEnd& end) const {
  const double top = list().window().top;
  for (auto& element : all<o_parent_tab_boosters>()) element.position.y = top + element.start.y - end.shift;

  const int last = count<o_shop_product_info_ipad>() - 1;
  // Overrides the place the loop gave. The end's figures are already room pixels, so only row_drop
  // is scaled: the full Boosters list puts its last row 564 + 60 = 624 below the window's top at
  // factor 1.
  nth<o_shop_product_info_ipad>(last)->position.y = top + end.last_row_y + f(row_drop);
  nth<o_shop_button_ipad>(last)->position.y = top + end.last_button_y - f(button_lift);
}

void o_shop_panel_ipad::draw(Painter& painter) const {
  draw_self(painter);
  painter.sprite(s_shop_bar_ipad, list().track_top(), {.scale = scale});
  // Each button was made after its row or tile, and so lies over it.
  list().draw(painter, [&] {
    for (const auto& element : all<o_parent_tab_boosters>()) element.draw_in_list(painter);
  });
}

// The OK button that calls this is among the objects destroyed, so its act() must do nothing
// afterwards.
void o_shop_panel_ipad::close() {
  audio().fade_music(1);
  sc_sound(sd_button_click);
  destroy_all<o_parent_tab_boosters>();
  destroy_all<o_parent_tabs_ipad>();
  destroy_all<o_bank_ipad>();
  destroy_all<o_shop_ok_button_ipad>();
  destroy_all<o_scroll_ipad>();
  destroy();
}

void o_scroll_ipad::on_create() {
  sprite = &s_scroll_ipad;
  scale = f(1);
  depth = panel_control_depth;
}

void o_shop_ok_button_ipad::on_create() {
  sprite = &s_dialog_button_ipad;
  scale = f(1);
  depth = panel_control_depth;
  settling.set(ok_settling_steps);
}

bool o_shop_ok_button_ipad::enabled() const { return !settling.running() && !exists<o_dialog_parent>(); }

void o_shop_ok_button_ipad::on_step() {
  // enabled() is asked first, so that a disabled button leaves the key untaken.
  if (enabled() && input().take(Key::back)) act();
}

void o_shop_ok_button_ipad::draw(Painter& painter) const {
  draw_self(painter);
  draw_label(painter, "OK", position, {.scale = scale, .colour = ok_colour});
}

}  // namespace tessaryn
