/*
 * Decides when each button on a battle panel may be used and what it does. can_arm and can_act
 * hold the conditions for a press, while the back key is read in on_step, which calls neither and
 * makes its own tests. The ways out create a transition at the button; resuming sinks the panel.
 */
#include "battle/panels/panel_buttons.h"

#include "assets/sprites/panels.h"
#include "battle/panels/first_sight.h"
#include "battle/pause.h"
#include "shell/transitions.h"
#include "shell/view_port.h"

namespace tessaryn {
namespace {

constexpr double paused_music_gain = 0.2;
constexpr double music_return_ms = 200;
constexpr Vec2 resume_icon_offset{10, 0};

}  // namespace

void sc_retry(const Instance& caller) { caller.create<o_transition_retry>(caller.position); }

void sc_home(const Instance& caller) { caller.create<o_transition_home>(caller.position); }

bool BattleButton::can_arm() const { return !exists<o_transition_ufopedia>(); }

bool BattleButton::can_act() const { return !moving() && !exists<PanelCover>(); }

void BattleButton::draw(Painter& painter) const {
  draw_self(painter);
  painter.sprite(icon, position + f(icon_offset), {.frame = switched_off() ? 1.0 : 0.0, .scale = scale});
}

o_pause_sound::o_pause_sound() : BattleButton(s_switch, s_pause_sound) {}

void o_pause_sound::act() {
  // The click is requested before the flip, under the setting that the player is leaving.
  sc_sound(sd_button_click);
  audio().sound_disable = !audio().sound_disable;
}

o_pause_music::o_pause_music() : BattleButton(s_switch, s_pause_music) {}

void o_pause_music::act() {
  sc_sound(sd_button_click);
  audio().music_disable = !audio().music_disable;
  // Follows the flip, so that the check meets the new setting.
  audio().sc_check_music(paused_music_gain);
}

o_pause_tips::o_pause_tips() : BattleButton(s_switch, s_pause_tips) {}

void o_pause_tips::act() {
  sc_sound(sd_button_click);
  create<o_transition_ufopedia>({});
}

o_pause_home::o_pause_home() : BattleButton(s_button, s_pause_home) {}

void o_pause_home::act() {
  sc_sound(sd_button_click);
  sc_home(*this);
}

o_restart::o_restart() : BattleButton(s_button, s_restart) {}

// Replaces the base's test instead of adding to it, whereas can_act below builds on the base.
bool o_restart::can_arm() const { return !moving() && !exists<o_transition_out, o_transition_retry>(); }

bool o_restart::can_act() const { return BattleButton::can_act() && !exists<BattleExit>(); }

void o_restart::act() {
  sc_sound(sd_button_click);
  sc_retry(*this);
}

void o_restart::on_step() {
  // take stands last, so that the key is consumed only when this button will act on it.
  if (game().run_ended && !moving() && !exists<BattleExit>() && input().take(Key::back)) act();
}

o_resume::o_resume(BattlePanel& owner)
    : BattleButton(s_button, s_pause_resume, resume_icon_offset), panel(owner) {}

bool o_resume::can_arm() const { return !moving() && !exists<Transition>(); }

bool o_resume::can_act() const { return BattleButton::can_act() && !exists<BattleExit>(); }

void o_resume::act() {
  acknowledge();
  sc_sound(sd_ui_panel_loop);
  panel->dismiss(BattlePanel::pace);  // the same in every layout
}

void o_resume::on_step() {
  // Not during the trip to the UFO-pedia either: the battle must stay paused behind its veil.
  if (moving() || exists<Transition>() || !input().take(Key::back)) return;

  acknowledge();
  if (panel->is<o_tutorial_panel>() && is_phone(world().ports.device)) {
    // On a phone the card vanishes at once, although its panel still has to sink.
    world().view(panel_view_number).visible = false;
  }
  // With the back key the battle goes on now, not at the panel's end. BattlePanel::on_destroy can
  // then call sc_resume a second time.
  first<o_pause>()->sc_resume();
  panel->dismiss(f(BattlePanel::pace));
}

void o_resume::acknowledge() {
  audio().fade_music(1, music_return_ms);
  sc_sound(sd_button_click);
}

}  // namespace tessaryn
