#include "battle/panels/battle_panel.h"

#include "assets/sprites/panels.h"
#include "battle/pause.h"

namespace tessaryn {
namespace {

constexpr double view_left = 20000;  // beyond the reach of a laser
// At these enlargements the game-over bonus flies onto the top bar's own counters.
constexpr double narrow_zoom = 1.38;
constexpr double wide_zoom = 1.62;

constexpr Vec2 rail_button_shift{40, -15};

double rest_line_of(const Layout& layout) {
  if (!layout.full_resolution()) return 661.29 + layout.f(BattlePanel::pace);
  return layout.wide() ? 944 : 904;
}

// A panel rises in whole strides and stops with the first that crosses the rest line. This is for the
// game-over panel, which starts lowest and so rests highest.
double resting_height(const Layout& layout) {
  const double start = layout.room_size().y + s_pause_panel.height() / 2;
  const double stride = layout.f(BattlePanel::pace);
  return start - std::ceil((start - rest_line_of(layout)) / stride) * stride;
}

}  // namespace

View panel_view(const Layout& layout) {
  const Vec2 shown = layout.room_size() / (layout.wide() ? wide_zoom : narrow_zoom);
  return {.area = Rect::at({view_left, resting_height(layout) - shown.y / 2}, shown),
          .port = Rect::at({}, layout.room_size())};
}

BattlePanel::BattlePanel() { depth = depths::panel; }

Vec2 BattlePanel::below_room(const Layout& layout) {
  return {layout.room_size().x / 2, layout.room_size().y + layout.f(s_pause_panel.height() / 2)};
}

void BattlePanel::dismiss(double sinking_speed) {
  sink(sinking_speed);
  view().takes_pointer = false;
}

Vec2 BattlePanel::lower_right() const { return Vec2{size().x / 4, size().y / 2} + f(rail_button_shift); }

double BattlePanel::rest_line() const { return rest_line_of(layout()); }

void BattlePanel::on_create() {
  scale = f(1);
  position.x = view().area.centre().x;
  view().visible = view().takes_pointer = true;
}

void BattlePanel::on_rest() { audio().stop(sd_ui_panel_loop); }

void BattlePanel::on_destroy() {
  o_pause_menu::on_destroy();
  // The battle was lost while this panel sank: view and pause now belong to the game-over panel.
  if (exists<BattlePanel>()) return;

  view().visible = false;
  audio().stop(sd_ui_panel_loop);
  first<o_pause>()->sc_resume();
}

}  // namespace tessaryn
