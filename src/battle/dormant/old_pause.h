// The parts of an earlier pause, whose panel waited beside the room and slid in sideways.
#pragma once

#include "battle/panels/panel_buttons.h"
#include "battle/pause.h"

namespace tessaryn {

void sc_pause(o_pause& button);

// A kind that takes part only while the battle is paused.
template <class Kind>
void sc_deactivate(const Game& game) {
  for (const auto& instance : game.population().instances()) {
    if (instance->is<Kind>()) instance->set_active(game.first<o_pause>()->paused);
  }
}

// "Resume" at the caller, and "Game Paused" on the pause panel.
void sc_resume_draw(const GameObject& caller, Painter& painter);

// A pause button whose body never fades in, so that it never acts.
class o_pause_old : public GameObject {
 public:
  o_pause_old();

  bool paused = false;
  double nuke = 0;

 private:
  void on_press() override;
  void on_release() override { on_press(); }
  void draw(Painter& painter) const override;
};

// The wave number and the best score, shown during a pause.
class o_pause_stats : public BattleObject {
 public:
  o_pause_stats();

 private:
  void draw(Painter& painter) const override;
  void sc_pause_stats_draw(Painter& painter) const;
};

class o_shop_panel : public PanelCover {};

// A Restart button that keeps out of the shop's sight.
class OldRestart : public o_restart {
  void draw(Painter& painter) const override {
    if (!exists<o_shop_panel>()) o_restart::draw(painter);
  }
};

// The way into the shop from a pause; it removes itself.
class o_pause_shop : public GameObject {
 public:
  o_pause_shop();

 private:
  void on_create() override { destroy(); }
  void on_press() override;
};

}  // namespace tessaryn
