// The pre-level screen as a whole: its title, when its controls listen, and the way into the shop.
#pragma once

#include "shell/game_object.h"

namespace tessaryn {

// A new control ignores the player for this long, so that the tap that brought it cannot also work it.
inline constexpr int settling_steps = 10;

// Neither the shop nor a dialog lies over the screen, and it is not being left.
bool prelevel_listens(const Game& game);
void open_shop(Game& game);

// It drops into its place as the screen opens.
class o_prelevel_title_ipad : public GameObject {
  void on_create() override;
  void on_step() override;
  void draw(Painter& painter) const override;

  double resting_y = 0;
};

// Darkens the screen under the shop.
class o_prelevel_black_mask : public GameObject {
  void on_create() override;
  void draw(Painter& painter) const override;
};

}  // namespace tessaryn
