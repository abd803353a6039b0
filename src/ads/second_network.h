// The place of a second advertising network, which the game never asks for an advert. All that it can do
// is give the sound back after one.
#pragma once

#include "shell/game_object.h"

namespace tessaryn {

class o_chartboost : public GameObject {
 public:
  Alarm sound_back{this, [this] { world().ports.mixer.set_master_gain(1); }};

 private:
  void on_create() override { persistent = true; }
};

}  // namespace tessaryn
