#include "battle/dormant/tutorial_ok.h"

#include "assets/fonts.h"
#include "assets/sprites/panels.h"
#include "battle/panels/panel_buttons.h"
#include "battle/pause.h"
#include "screens/menu/buttons.h"
#include "shell/transitions.h"

namespace tessaryn {
namespace {

constexpr double music_return_ms = 200;
constexpr double menu_sinking_speed = 50;
constexpr Colour label_colour{117, 225, 0};

}  // namespace

o_tutorial_ok::o_tutorial_ok() : PanelButton(&s_button) {}

bool o_tutorial_ok::enabled() const { return !moving() && !exists<o_transition_home>(); }

bool o_tutorial_ok::can_act() const { return enabled() && !exists<PanelCover>(); }

void o_tutorial_ok::act() {
  acknowledge();
  sc_sound(sd_ui_panel_loop);
  if (game().screen() != Screen::main_menu) return resume_battle();

  for (o_pause_menu& panel : all<o_pause_menu>()) panel.sink(f(menu_sinking_speed));
  for (o_settings& button : all<o_settings>()) button.transition = false;
}

void o_tutorial_ok::on_step() {
  if (!enabled() || !input().take(Key::back)) return;
  acknowledge();
  resume_battle();
}

void o_tutorial_ok::acknowledge() {
  audio().fade_music(1, music_return_ms);
  sc_sound(sd_button_click);
}

void o_tutorial_ok::resume_battle() {
  if (game().run_ended) return;
  for (o_pause& pause : all<o_pause>()) pause.sc_resume();
  for (BattlePanel& panel : all<BattlePanel>()) panel.dismiss(f(BattlePanel::pace));
}

void o_tutorial_ok::draw(Painter& painter) const {
  draw_self(painter);
  painter.text(f_level_ipad, "Ok", position,
               {.align = align::centre, .scale = scale, .colour = label_colour});
}

}  // namespace tessaryn
