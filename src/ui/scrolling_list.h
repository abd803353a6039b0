// A tall list behind a window in a panel, as the shop and the UFO-pedia have it. A finger drags it and
// lets it drift on; a knob on a track beside the window drags it too; it stops at both ends.
//
// The list knows nothing of its rows. Its owner steps it, puts each row at `place`, the knob's picture
// at `knob_position`, and paints the rows through `draw`, which cuts them off at the window's edge.
#pragma once

#include <functional>

#include "engine/input.h"
#include "engine/painter.h"
#include "engine/reals.h"

namespace tessaryn {

// In room pixels.
struct ListLayout {
  Vec2 panel;  // the panel's centre, which fixes the window and the track
  double factor = 1;
  Rect finger_window;  // a finger drags the list only strictly inside this
  double knob_bottom = 0;
  // The knob follows the pointer only strictly between these heights.
  double band_top = 0;
  double band_bottom = 0;
  // The knob is let go as soon as the pointer strays from it, and not only on release.
  bool knob_slips = false;
};

// Where a list ends, in pixels of the full-resolution layout.
struct EndClamp {
  double length = 1;  // what the list would move while the knob runs the whole track
  double travel = 0;  // what it does move from end to end
};

class ScrollingList {
 public:
  ScrollingList(Canvas& canvas, const ListLayout& layout, EndClamp ends);

  // Another list takes the window, at its top and at rest.
  void restart(EndClamp ends);
  // `knob` is the box of the knob's picture.
  void step(const Pointer& pointer, const Rect& knob);
  // In place of `step` while the pointer is meant for something else: any drag or drift is over.
  void halt();

  // How far the list has moved up from its top.
  double scrolled() const { return scrolled_; }
  bool at_top() const { return at_most(scrolled_, 0); }
  bool at_end() const { return at_least(scrolled_, travel()); }
  Rect window() const;
  // Where in the room a point of the list is now. The list's (0, 0) starts at the window's corner.
  Vec2 place(Vec2 in_list) const { return window().corner() + in_list - Vec2{0, scrolled_}; }
  Vec2 track_top() const;
  Vec2 knob_position() const { return {track_top().x, knob_y_}; }
  // In this step or the one before.
  bool knob_just_held() const { return knob_cooldown_ > 0; }

  // `draw_rows` paints at room positions.
  void draw(Painter& painter, const std::function<void()>& draw_rows) const;

 private:
  enum class Grip { none, finger, knob };

  Grip grip_of(const Pointer& pointer, const Rect& knob) const;
  void move_list(double down);
  void move_knob(double down);
  void snap_to_top();
  void snap_to_end();
  double travel() const { return ends_.travel * layout_.factor; }

  ListLayout layout_;
  EndClamp ends_;
  OffscreenImage shop_area_;

  double scrolled_ = 0;
  double knob_y_ = 0;
  Grip grip_ = Grip::none;
  double dragy_ = 0;  // the list's movement in this step, downward; it carries the drift
  double previous_y_ = 0;
  int knob_cooldown_ = 0;
};

}  // namespace tessaryn
