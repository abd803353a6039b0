// The advert that covers the screen after a game over. The game-over panel asks every `o_admob` for it,
// so without one there is none.
#pragma once

#include "shell/game_object.h"

namespace tessaryn {

class o_admob : public GameObject {
 public:
  bool enabled = false;  // an interstitial was shown, and the player has not moved on yet

  // Shows the loaded one and asks for the next.
  void show_interstitial();
  // On the way out of a battle.
  void withdraw();

 private:
  void on_create() override { persistent = true; }
};

// Stands in the logo room and brings the one `o_admob` with it.
class o_iAds : public GameObject {
  void on_create() override;
};

}  // namespace tessaryn
