// Whatever flies over the battlefield and can be caught by a black hole: aliens, shots, enemy missiles
// and pick-ups.
#pragma once

#include "battle/battle_object.h"

namespace tessaryn {

class Flyer : public BattleObject {
 public:
  using BattleObject::BattleObject;

  bool pulled = false;       // within a black hole's reach
  bool sucked = false;       // captured by it, and on the spiral inward
  double restore_speed = 0;  // its cruising speed, taken up again after whatever changed it

  // One step of a captured thing's way in: it darkens, sinks behind the others and shrinks.
  void sc_hole_scale();
  bool shrunk_away() const;
  // A closing black hole has let go of it.
  virtual void resume_flight() { speed = restore_speed; }

 protected:
  // A picture that points up is turned along the flight.
  void face_direction() { angle = direction - 90; }
  // Its cruising speed, as far as the time effects let it.
  double timed_speed() const;
  // One step of the spin that a black hole gives it.
  void tumble();
  // How fast the spiral goes on after a pause.
  virtual double resumed_spiral_speed() const { return f(8); }

  void park() override;
  void restore() override;
  // The spiral's end.
  void on_path_end() override;

 private:
  void sc_hole_depth() { depth = 10 / scale.x + 2; }
};

}  // namespace tessaryn
