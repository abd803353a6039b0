// The test player. It plays the real game from launch, only through pointer and keys.
#pragma once

#include "harness/player/gunner.h"
#include "harness/player/traveller.h"

namespace tessaryn {

struct Outcome {
  int wave = 0;
  double score = 0;
};

// Tops up the life and the ammunition of bases that run low.
void keep_alive(Game& game);

class Player {
 public:
  explicit Player(Rig& rig) : gunner(rig), rig_(rig), traveller_(rig) {}

  // From the logo, by way of the settings and the story.
  void go_to_first_battle();
  // From the pause panel, and back into the same battle.
  void visit_ufopedia();
  // Until that wave begins or the battle is lost. Throws `BrokenRule` when a wave stalls.
  Outcome fight(int until_wave);
  // From a lost battle.
  void restart();
  // Loses the battle without a shot, goes home and ends the game.
  void surrender_and_exit();

  Gunner gunner;

 private:
  void wait_for_game_over();
  void close_panel();

  Rig& rig_;
  Traveller traveller_;
};

}  // namespace tessaryn
