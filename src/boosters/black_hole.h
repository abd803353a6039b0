// A black hole. While it is open it pulls whatever flies near toward eight capture points around it, and from
// there things spiral in. When its time is over it swallows what it has captured, lets go of the rest and
// shrinks to nothing.
#pragma once

#include "battle/flyer.h"

namespace tessaryn {

// From a hole's centre: where its pull begins, where aliens and their missiles are helpless in it, and where
// things vanish.
inline constexpr double hole_reach = 420;
inline constexpr double hole_grip = 350;
inline constexpr double hole_mouth = 20;

class o_enemy;

class o_black_hole : public BattleObject {
 public:
  o_black_hole();

  bool closing = false;
  PausedAlarm open_time{this, [this] { begin_closing(); }};

  bool swallows(Vec2 point) const { return distance(point, position) <= f(hole_mouth); }

 private:
  void on_create() override;
  void on_step() override;

  void sc_black_hole_help();
  void grow();
  void sc_suck_in();
  bool pull(Flyer& thing) const;

  void begin_closing();
  void shrink();
  void sc_close_hole();
  void draw_in_or_release(o_enemy& alien);
  // True when this lets go of the thing.
  bool draw_in_or_release(Flyer& thing) const;
  void plunge(Flyer& thing, double at_speed) const;

  bool active = false;  // fully grown
};

// A capture point. What comes within a few pixels of it is put on its spiral.
class o_black_hole_help : public BattleObject {
 public:
  o_black_hole_help(o_black_hole& owner, const Path& spiral) : hole(owner), pos(spiral) {}

  const Handle<o_black_hole> hole;

 private:
  void on_overlaps() override;

  bool sc_vortex(Flyer& thing) const;

  const Path& pos;
};

// The centre of a closing hole, where all that is drawn in ends.
class o_black_hole_end : public BattleObject {
 public:
  explicit o_black_hole_end(o_black_hole& owner) : hole(owner) {}

 private:
  void on_overlaps() override;

  Handle<o_black_hole> hole;
};

// The nearest hole, if its centre is within that distance of the thing's box.
o_black_hole* hole_within(const Flyer& thing, double reach);

// Opens a hole at one of the three spots, if any is free.
void sc_black_hole(const BattleObject& user);

}  // namespace tessaryn
