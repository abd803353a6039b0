// The screen behind a button whose feature is not there yet, and the slow fades to it and back.
#pragma once

#include "shell/transitions.h"

namespace tessaryn {

// Remembers where the player is, if it knows the room, and fades to the coming-soon screen.
void sc_soon(Game& game);

// Half as fast as the other transitions, and the music plays on.
class SoonTransition : public Transition {
  void on_create() override { depth = veil_depth; }
  void on_step() override;

  int step_count = 0;
};

class o_goto_soon : public SoonTransition {
  void leave() override;
};

class o_soon_transition : public SoonTransition {
  void leave() override;
};

// The hoarding on which the screen's two texts stand.
class o_soon_sign : public GameObject {
 public:
  o_soon_sign();

 private:
  void on_create() override { scale = f(1); }
};

class o_soon_back : public GameObject {
 public:
  o_soon_back();

 private:
  void on_create() override;
  void on_press() override;
  void draw(Painter& painter) const override;
};

// Clears the black on a return to the battle.
class o_fade_in : public GameObject {
  void on_step() override;
  void draw_overlay(Painter& painter) const override { veil.draw(painter, room_size()); }

  Veil veil = Veil::closed();
  Alarm end{this, [this] { destroy(); }};
};

// The way back knows one pre-level and one battle room for all displays. This takes the player on from
// there to the display's own.
class o_lead_on : public GameObject {
 public:
  explicit o_lead_on(Screen to) : destination(to) {}

 private:
  void on_step() override;

  Screen destination;
};

}  // namespace tessaryn
