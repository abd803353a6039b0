// The first time the player meets an alien kind, a booster type or the bonus capsule, the battle stops for
// a card that explains it. Each has one turn in the life of the save file, even if its card cannot open.
#pragma once

#include "battle/panels/battle_panel.h"
#include "battle/panels/sighting.h"
#include "ui/pulse.h"

namespace tessaryn {

// For a newcomer to call once it is set up: a card parks it with the rest of the battle.
void introduce(Game& game, Sighting sighting);

// Pauses and raises the card, if the battle can be paused.
void sc_pause_ipad_tutorial(Game& game, Sighting sighting);
// Records the sighting, in the save file too.
void sc_reveal(Game& game, Sighting sighting);

class o_tutorial_panel : public BattlePanel {
 public:
  explicit o_tutorial_panel(Sighting subject) : sighting(subject) {}

  const Sighting sighting;

 private:
  void on_create() override;
  void on_step() override;
  void draw(Painter& painter) const override;

  void draw_subject(Painter& painter, AlienKind kind) const;
  void draw_subject(Painter& painter, BoosterType type) const;
  void draw_subject(Painter& painter, BonusCapsule) const;

  double image = 0;                  // an alien's frame
  Pulse image_scale{1.1, 1, 0.005};  // of any other picture
};

}  // namespace tessaryn
