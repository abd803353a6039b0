// The farmer's side of the abduction: he drives to meet the saucer, fires one shell at it, and catches his
// cow on the trailer.
#pragma once

#include "battle/interludes/abductor.h"

namespace tessaryn {

class o_tractor : public Actor {
 public:
  o_tractor();

 private:
  void on_create() override;
  void on_step() override;
};

// Rides on a tractor, faces its way and ends with it.
class Passenger : public Actor {
 protected:
  // The seat is measured from the origin of a tractor that drives left.
  Passenger(const Sprite& picture, double at_depth, o_tractor& ride, Vec2 seat_offset)
      : Actor(picture, at_depth), tractor(ride), seat(seat_offset) {}

  void on_create() override;
  void on_step() override;

  Handle<o_tractor> tractor;

 private:
  Vec2 seat;
};

class o_driver : public Passenger {
 public:
  explicit o_driver(o_tractor& ride);

 private:
  enum class Doing { driving, aiming, recoiling, lowering, done };

  void on_step() override;
  void on_enter_form() override { frame = 0; }
  void on_animation_end() override;
  void park() override { held.animation = true; }
  void restore() override { held.animation = false; }

  void fire_at(o_abductor& saucer);

  Doing doing = Doing::driving;
};

// Homes on the saucer and cannot miss.
class o_shell : public Actor {
 public:
  // It leaves the gun aimed `aim_height` above the saucer.
  o_shell(o_abductor& target, double aim_height);

 private:
  void on_create() override;
  void on_step() override;
  void on_overlaps() override;

  void steer(double aim_height);

  Handle<o_abductor> saucer;
  double first_aim;
};

// The scene ends when she has left the room.
class o_cow : public Passenger {
 public:
  explicit o_cow(o_tractor& ride);

 private:
  void on_step() override;
};

}  // namespace tessaryn
