// Earth's answer in the main menu: an unseen launcher sends up missiles, which burst at the end of their
// paths or, half of them, on an alien that is about as far away as they are.
#pragma once

#include "screens/menu/flight.h"

namespace tessaryn {

class o_alien_hole;
class o_missile_effect_main;

class o_launcher : public GameObject {
 public:
  explicit o_launcher(const PathSet& missile_paths) : paths(missile_paths) {}

 private:
  void on_step() override;

  const Path& take_path();

  const PathSet& paths;
  int path = 1;
  int step_count = 0;
};

// The heat missile.
class o_homing_main : public MenuFlier {
 public:
  explicit o_homing_main(const Path& path);

  virtual double flame_size() const { return 0.7; }

  bool exploding = false;  // it can burst an alien

 private:
  void on_create() override;
  void on_step() override;
  void on_overlaps() override;
  void on_path_end() override;
  void on_destroy() override;

  bool near_alien() const;
  void meet(o_alien_hole& alien);
  void burst(Vec2 at, double size) const;

  Path course;
  Handle<o_missile_effect_main> effect;
};

class o_missile_main : public o_homing_main {
 public:
  explicit o_missile_main(const Path& path);

  double flame_size() const override { return 1; }
};

// A missile's flame.
class o_missile_effect_main : public GameObject {
 public:
  explicit o_missile_effect_main(o_homing_main& missile);

 private:
  // Once the missile has moved, or the flame would trail a step behind its nozzle.
  void on_overlaps() override;

  Handle<o_homing_main> target;
};

class o_main_explosion : public GameObject {
 public:
  explicit o_main_explosion(double size);

 private:
  void on_animation_end() override { destroy(); }
};

}  // namespace tessaryn
