// Lifts the veil when a room opens, starts the room's music, and stays on as the holder of that track.
#pragma once

#include "shell/game_object.h"
#include "ui/veil.h"

namespace tessaryn {

class o_transition_in : public GameObject {
 public:
  Veil veil = Veil::closed();
  const Sound* track = nullptr;
  Voice sound_index = Voice::none;

 private:
  void on_create() override;
  void on_step() override { veil.lift(); }
  void draw_overlay(Painter& painter) const override { veil.draw(painter, room_size()); }
};

}  // namespace tessaryn
