// What the pause panel, the first-sight card and the game-over panel share.
//
// They stand in empty space far to the right of the room. View 1 looks at that space, enlarged, and draws
// over the whole battle while a panel exists, so the pause's dimming and the shakes never touch them.
#pragma once

#include "shell/panel.h"

namespace tessaryn {

inline constexpr int panel_view_number = 1;

// Hidden, and centred on a resting panel.
View panel_view(const Layout& layout);

class BattlePanel : public FramedPanel {
 public:
  static constexpr double pace = 60;

  // Where a panel is created so that it is just out of sight.
  static Vec2 below_room(const Layout& layout);

  // Sinks, and leaves the pointer to the battle.
  void dismiss(double sinking_speed);

 protected:
  BattlePanel();

  View& view() const { return world().view(panel_view_number); }
  // The places of the two buttons on the lower rail, from the panel's centre.
  Vec2 lower_left() const { return lower_right() * Vec2{-1, 1}; }
  Vec2 lower_right() const;

  double rest_line() const override;
  void on_create() override;
  void on_rest() override;
  void on_destroy() override;
};

}  // namespace tessaryn
