// The base of every object kind of the game: an instance that knows the layout, the player's progress
// and the sounds.
#pragma once

#include "assets/sounds.h"
#include "shell/game.h"
#include "ui/armed_button.h"

namespace tessaryn {

class GameObject : public Instance {
 public:
  using Instance::Instance;

  Game& game() const { return static_cast<Game&>(world()); }
  Progress& progress() const { return game().progress; }
  Audio& audio() const { return game().audio; }
  Effects& effects() const { return world().effects; }
  const Layout& layout() const { return game().layout; }

  // A length, speed, scale or offset of the full-resolution layout, in this one.
  double f(double length) const { return layout().f(length); }
  Vec2 f(Vec2 offset) const { return layout().f(offset); }
  Vec2 f(double x, double y) const { return layout().f(x, y); }

  void sc_sound(const Sound& sound) const { audio().sc_sound(sound); }
};

using Button = ArmedButton<GameObject>;

}  // namespace tessaryn
