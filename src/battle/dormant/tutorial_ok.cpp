/*
 * Closes the settings or resumes the battle when the player confirms. Both buttons acknowledge
 * first, with a click and the music's return. o_tutorial_ok then chooses by screen, and also
 * answers the Back key from its step, while MenuResume goes straight to the settings.
 */
#include "battle/dormant/tutorial_ok.h"

#include "assets/fonts.h"
#include "assets/sprites/panels.h"
#include "battle/pause.h"
#include "screens/menu/buttons.h"
#include "shell/transitions.h"

namespace tessaryn {
namespace {

constexpr double music_return_ms = 200;
constexpr double menu_sinking_speed = 50;
constexpr Vec2 resume_icon_offset{10, 0};
constexpr Colour label_colour{117, 225, 0};

void acknowledge(const GameObject& button) {
  button.audio().fade_music(1, music_return_ms);
  button.sc_sound(sd_button_click);
}

void close_settings(const GameObject& button) {
  for (o_pause_menu& panel : button.all<o_pause_menu>()) panel.sink(button.f(menu_sinking_speed));
  for (o_settings& opener : button.all<o_settings>()) opener.transition = false;
}

}  // namespace

o_tutorial_ok::o_tutorial_ok() : PanelButton(&s_button) {}

bool o_tutorial_ok::enabled() const { return !moving() && !exists<o_transition_home>(); }

// The cover is tested here and not in enabled(), so a PanelCover does not keep on_step from
// answering the Back key.
bool o_tutorial_ok::can_act() const { return enabled() && !exists<PanelCover>(); }

void o_tutorial_ok::act() {
  acknowledge(*this);
  sc_sound(sd_ui_panel_loop);
  if (game().screen() == Screen::main_menu) close_settings(*this);
  else resume_battle();
}

void o_tutorial_ok::on_step() {
  // enabled() comes first so that the key is not taken while the button moves or the way home is
  // under way.
  if (!enabled() || !input().take(Key::back)) return;
  acknowledge(*this);
  resume_battle();
}

void o_tutorial_ok::resume_battle() {
  // Once the run has ended there is no battle to resume, so pause and panels stay as they are.
  if (game().run_ended) return;
  for (o_pause& pause : all<o_pause>()) pause.sc_resume();
  for (BattlePanel& panel : all<BattlePanel>()) panel.dismiss(f(BattlePanel::pace));
}

void o_tutorial_ok::draw(Painter& painter) const {
  draw_self(painter);
  painter.text(f_level_ipad, "Ok", position,
               {.align = align::centre, .scale = scale, .colour = label_colour});
}

MenuResume::MenuResume() : BattleButton(s_button, s_pause_resume, resume_icon_offset) {}

void MenuResume::act() {
  acknowledge(*this);
  sc_sound(sd_ui_panel_loop);
  close_settings(*this);
}

}  // namespace tessaryn
