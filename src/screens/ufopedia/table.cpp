/*
 * Builds the list of cards and keeps cards and thumb in line with the scrolling. Each step lets
 * the ScrollingList follow the pointer, then moves the cards by the change, or puts them at fixed
 * places when the list is at its top or end. The cards are drawn from here, inside the list's own
 * draw.
 */
#include "screens/ufopedia/table.h"

#include "assets/sprites/ufopedia.h"
#include "screens/ufopedia/entry.h"
#include "shell/transitions.h"

namespace tessaryn {
namespace {

constexpr double first_entry_y = -52;
constexpr double entry_spacing = 540;
constexpr double length_beyond_entries = 306;

constexpr Rect finger_window_43{656, 350, 1610, 1150};
constexpr Rect finger_window_169{690, 350, 1980, 1150};
constexpr double thumb_bottom = 1034;

// Where things stand at the list's end, in room pixels.
struct ListEnd {
  // Measured from the top of the finger window.
  double last_entry_y;
  double travel_of_others;
  double thumb_y;
};

constexpr ListEnd list_end(const Layout& layout) {
  return layout.full_resolution() ? ListEnd{200, 7848, 1034} : ListEnd{140.1, 5497.68, 724.33};
}

// Entry 0 stands at -52 and entry 15 at -52 + 540 * 15 = 8048.
constexpr double start_y_of(int pos) { return first_entry_y + entry_spacing * pos; }

// The limits at which a drag stops.
constexpr EndClamp sc_check_drag_ufopedia(const Layout& layout) {
  return {.length = total_aliens * entry_spacing + length_beyond_entries,
          .travel = start_y_of(total_aliens - 1) - list_end(layout).last_entry_y / layout.factor()};
}

}  // namespace

o_ufopedia_scroll::o_ufopedia_scroll() : GameObject(&s_ufopedia_scroll) {}

o_ufopedia_table::o_ufopedia_table() : GameObject(&s_ufopedia_table) {}

void o_ufopedia_table::on_create() {
  scale = f(1);
  // The list, the entries and the thumb must all exist before the last call here, which uses all
  // three.
  scrolling_list.emplace(world().ports.canvas, list_layout(), sc_check_drag_ufopedia(layout()));
  for (int pos = 0; pos < total_aliens; ++pos) create<o_ufopedia_info>({}, articles[pos], f(start_y_of(pos)));
  thumb = create<o_ufopedia_scroll>({});
  sc_set_start_y_ufopedia();
}

ListLayout o_ufopedia_table::list_layout() const {
  const Rect full = layout().wide() ? finger_window_169 : finger_window_43;
  const Rect window = Rect::at(f(full.corner()), f(full.size()));
  return {.panel = position,
          .factor = f(1),
          .finger_window = window,
          .knob_bottom = f(thumb_bottom),
          .band_top = window.top,
          .band_bottom = window.bottom,
          .knob_slips = true};
}

void o_ufopedia_table::on_step() {
  // The list stands still once the screen is being left.
  if (exists<o_transition_out>()) return;
  const double scrolled_before = list().scrolled();
  scrolling_list->step(input().pointer(), thumb->box());

  // Fixed places at both ends clear away whatever rounding the small moves in between have added
  // up. Scrolling from 100 to 130 moves the entries by -30, which is up.
  if (list().at_top()) sc_set_start_y_ufopedia();
  else if (list().at_end()) sc_set_y_ufopedia();
  else move_entries(scrolled_before - list().scrolled());
}

void o_ufopedia_table::move_entries(double down) {
  for (o_ufopedia_info& entry : all<o_ufopedia_info>()) entry.position.y += down;
  thumb->position = list().knob_position();
}

void o_ufopedia_table::sc_set_start_y_ufopedia() {
  for (o_ufopedia_info& entry : all<o_ufopedia_info>()) entry.position = list().place({0, entry.start_y});
  thumb->position = list().track_top();
}

void o_ufopedia_table::sc_set_y_ufopedia() {
  const ListEnd end = list_end(layout());
  const auto* last = nth<o_ufopedia_info>(total_aliens - 1);
  for (o_ufopedia_info& entry : all<o_ufopedia_info>()) {
    // At full resolution, with a factor of 1, entry 14 gets 7508 - 7848 = -340 and the last 200,
    // still 540 apart.
    const double y = &entry == last ? end.last_entry_y : entry.start_y - end.travel_of_others;
    entry.position.y = list().window().top + y;
  }
  thumb->position.y = end.thumb_y;
}

void o_ufopedia_table::draw(Painter& painter) const {
  draw_self(painter);
  painter.sprite(s_ufopedia_bar, list().track_top(), {.scale = scale});
  list().draw(painter, [&] {
    for (const o_ufopedia_info& entry : all<o_ufopedia_info>()) entry.sc_draw_ufopedia(painter);
  });
}

}  // namespace tessaryn
