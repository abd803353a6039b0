// The game with our adverts in front of it. While one covers the screen it takes all input, and the game
// keeps stepping beneath it, so that a lost run is saved even if the player quits there.
#pragma once

#include <set>

#include "platform/house_advertising.h"

namespace tessaryn {

class AdvertLayer final : public Program {
 public:
  AdvertLayer(Program& game, HouseAdvertising& adverts) : game_(game), adverts_(adverts) {}

  void receive(const InputEvent& event) override;
  void step() override;
  void draw() override { game_.draw(); }
  void end() override { game_.end(); }
  bool ended() const override { return game_.ended(); }

 private:
  void pass_on(const InputEvent& event);
  void let_go();

  Program& game_;
  HouseAdvertising& adverts_;
  // What the game believes to be held down.
  std::set<int> held_points_;
  std::set<Key> held_keys_;
};

}  // namespace tessaryn
