// The game at 1920x1080 on the real renderer, and the visits that the test player pays to its screens.
#pragma once

#include "bench/timings.h"
#include "harness/player/player.h"

namespace tessaryn {

class Tour {
 public:
  explicit Tour(Mixer* mixer = nullptr);

  // Each begins by going there along the game's own roads, so they come in this order.
  void visit_menu();
  void visit_story();
  void visit_shop();
  void fight_wave_20();

  std::size_t textures_loaded_late() const;

  // Every step of a visit is drawn, and timed until the driver has finished.
  Timings frames;
  std::function<void()> after_frame;

 private:
  void watch(const std::function<void()>& visit);
  void draw_frame();

  Rig rig_;
  Traveller traveller_{rig_};
  bool watching_ = false;
};

}  // namespace tessaryn
