// A banner that hails a run of quick kills. It blinks and throbs in a colour that heats up with the run.
#pragma once

#include <string>

#include "battle/battle_object.h"
#include "ui/pulse.h"

namespace tessaryn {

class o_combo_text : public BattleObject {
 public:
  o_combo_text(std::string cheer, int kills) : text(std::move(cheer)), combo(kills) {}

 private:
  void on_create() override;
  void on_step() override;
  void draw(Painter& painter) const override;

  Colour sc_combo_text_color() const;

  std::string text;
  int combo;
  int step_count = 0;
  Pulse throb{1, 1.4, 0.02};
};

// Hails the battle's present combo.
void sc_combo_text(const BattleObject& caller, std::string text);

}  // namespace tessaryn
