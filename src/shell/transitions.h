// Every move from one room to another. A transition darkens the screen, quiets the music, lets go of the
// room's textures and enters the next room; most buttons ignore the player while one exists.
#pragma once

#include "shell/game_object.h"
#include "ui/veil.h"

namespace tessaryn {

// Over everything else on the screen overlay.
inline constexpr double veil_depth = -10000;

class Transition : public GameObject {
 protected:
  // The veil is full: time to pick the next room.
  virtual void leave() = 0;
  virtual bool quiets_music() const { return true; }
  // Stops all sound and frees all textures.
  void strike_room() const;

  void on_create() override;
  void on_step() override;
  void draw_overlay(Painter& painter) const override { veil.draw(painter, room_size()); }

  Veil veil = Veil::open();
  std::int64_t made_in_step = 0;
};

// The way onward from any screen but the battle.
class o_transition_out : public Transition {
  void leave() override;
  void leave_prelevel();
};

// Back through the stories.
class o_transition_previous : public Transition {
  void leave() override;
};

// To the UFO-pedia and back. It waits in the preserved battle room and lifts its own veil on return.
class o_transition_ufopedia : public Transition {
  bool quiets_music() const override { return false; }
  void on_step() override;
  void leave() override;

  bool fade_out = true;
};

// Out of a battle for good; after a game over, by way of the bonus offer when a video is ready.
class BattleExit : public Transition {
 protected:
  void leave_for(Screen destination);
  bool offer_due() const;
  void withdraw_adverts() const;
};

class o_transition_retry : public BattleExit {
  void leave() override;
};

class o_transition_home : public BattleExit {
  void leave() override;
};

}  // namespace tessaryn
