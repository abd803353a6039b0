// The panel that ends a run and shows its results. The moment it comes to rest it saves the run; until
// then nothing that the battle has earned is in the save file.
#pragma once

#include "battle/panels/battle_panel.h"

namespace tessaryn {

class o_gameover_panel : public BattlePanel {
 public:
  // Lower than the other panels start in a scaled layout.
  static Vec2 below_room(const Layout& layout);

 private:
  void on_create() override;
  void on_rest() override;
  void draw(Painter& painter) const override;

  void save_run();
  void call_medallion();

  void draw_label(Painter& painter, std::string_view label, double y) const;
  void draw_value(Painter& painter, std::string_view value, Vec2 offset) const;
  void draw_time(Painter& painter, double y) const;

  Alarm bonus_due{this, [this] { call_medallion(); }};
};

}  // namespace tessaryn
