// The parts of an earlier game over: two buttons that act on the press, and a plain score sheet.
#pragma once

#include "aliens/enemy.h"

namespace tessaryn {

// Saves the best score and the cogs; true when the score is a new best.
bool sc_game_over(Game& game);

// A button that acts once.
class o_gameover : public OpenSky {
 protected:
  o_gameover();

  // The other button has been pressed.
  virtual bool overruled() const = 0;
  virtual void leave() = 0;

 private:
  void on_create() override { scale = f(1); }
  void on_press() override;

  bool clicked = false;
};

class o_gameover_button : public o_gameover {
  bool overruled() const override;
  void leave() override;
  void draw(Painter& painter) const override;
};

class o_gameover_home : public o_gameover {
  bool overruled() const override;
  void leave() override;
  void draw(Painter& painter) const override;
};

class o_gameover_score : public BattleObject {
  void on_create() override { depth = depths::panel - 1; }
  void draw(Painter& painter) const override;
};

class o_gameover_highscore : public GameObject {
  void on_create() override { visible = false; }
};

}  // namespace tessaryn
