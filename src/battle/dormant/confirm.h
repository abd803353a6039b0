// A box that asks before the player quits a battle for the main menu.
#pragma once

#include "battle/panels/panel_buttons.h"

namespace tessaryn {

void sc_confirm(Game& game);
// Whether the present room is preserved when it is left.
inline void sc_persistent(World& world, bool preserved) { world.room().preserved = preserved; }

class o_confirm : public PanelCover {
 public:
  o_confirm();

 private:
  void on_create() override { scale = f(1); }
  void draw(Painter& painter) const override;
};

class o_confirm_button : public GameObject {
 public:
  enum class Reply { yes, no };

  explicit o_confirm_button(Reply given);

 private:
  void on_create() override;
  void on_press() override;
  void draw(Painter& painter) const override;

  void quit_battle();

  Reply reply;
};

}  // namespace tessaryn
