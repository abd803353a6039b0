/*
 * Turns the pointer's movement into the list's offset and the knob's height. Each step first
 * settles what the pointer holds, then measures the pull since the last step, and moves the list
 * by that pull, by a fading drift or by way of the knob. Both kinds of drag pass through
 * `move_list`, which stops the list at its ends. Rows are painted into an offscreen image of the
 * window's size, and that cuts them off at the edge.
 */
#include "ui/scrolling_list.h"

#include <algorithm>
#include <utility>

namespace tessaryn {
namespace {

// From the panel's centre.
constexpr Vec2 window_corner{-660, -370};
constexpr Vec2 track_start{675, -355};

constexpr Vec2 window_size{1300, 790};
constexpr double track_length = 753;
constexpr double knob_reach = 32;
constexpr double drift_kept = 0.85;
constexpr int knob_cooldown_steps = 2;

Vec2 whole_pixels(Vec2 v) { return {rounded(v.x), rounded(v.y)}; }

}  // namespace

ScrollingList::ScrollingList(Canvas& canvas, const ListLayout& layout, EndClamp ends)
    : layout_(layout), shop_area_(canvas, whole_pixels(window_size * layout.factor)) {
  restart(ends);
}

void ScrollingList::restart(EndClamp ends) {
  ends_ = ends;
  grip_ = Grip::none;
  dragy_ = 0;
  snap_to_top();
}

void ScrollingList::halt() {
  grip_ = Grip::none;
  dragy_ = 0;
  knob_cooldown_ = 0;
}

void ScrollingList::step(const Pointer& pointer, const Rect& knob) {
  const double y = pointer.position.y;
  const Grip before = std::exchange(grip_, grip_of(pointer, knob));
  // A new grip starts where the pointer is, without a jump.
  const double pulled = grip_ == before ? y - previous_y_ : 0;
  previous_y_ = y;
  knob_cooldown_ = grip_ == Grip::knob ? knob_cooldown_steps : std::max(0, knob_cooldown_ - 1);

  if (grip_ == Grip::finger) dragy_ = pulled;
  else if (pointer.held) dragy_ = 0;
  else dragy_ *= drift_kept;

  if (grip_ != Grip::knob) move_list(dragy_);
  else if (y > layout_.band_top && y < layout_.band_bottom) move_knob(pulled);
}

ScrollingList::Grip ScrollingList::grip_of(const Pointer& pointer, const Rect& knob) const {
  if (!pointer.held) return Grip::none;
  if (grip_ == Grip::knob && !layout_.knob_slips) return Grip::knob;
  if (distance(knob, pointer.position) <= knob_reach * layout_.factor) return Grip::knob;
  return layout_.finger_window.strictly_contains(pointer.position) ? Grip::finger : Grip::none;
}

void ScrollingList::move_list(double down) {
  scrolled_ -= down;
  // With a `length` of 1506, twice the track, pulling the list up by 100 lowers the knob by 50.
  knob_y_ = std::clamp(knob_y_ - down * track_length / ends_.length, track_top().y, layout_.knob_bottom);
  if (scrolled_ < 0) snap_to_top();
  else if (scrolled_ > travel()) snap_to_end();
}

void ScrollingList::move_knob(double down) {
  // `move_list` applies the inverse ratio, so the knob moves by `down` itself while the list goes
  // the other way.
  move_list(-down * ends_.length / track_length);
  // `length` and `travel` may differ, so the knob can reach an end of the track before the list
  // reaches its own.
  if (down < 0 && at_most(knob_y_, track_top().y)) snap_to_top();
  else if (down > 0 && at_least(knob_y_, layout_.knob_bottom)) snap_to_end();
}

void ScrollingList::snap_to_top() {
  scrolled_ = 0;
  knob_y_ = track_top().y;
}

void ScrollingList::snap_to_end() {
  scrolled_ = travel();
  knob_y_ = layout_.knob_bottom;
}

Rect ScrollingList::window() const {
  return Rect::at(whole_pixels(layout_.panel + window_corner * layout_.factor), shop_area_.size());
}

Vec2 ScrollingList::track_top() const { return layout_.panel + track_start * layout_.factor; }

void ScrollingList::draw(Painter& painter, const std::function<void()>& draw_rows) const {
  painter.paint_into(shop_area_, window().corner(), draw_rows);
  painter.image(shop_area_, window());
}

}  // namespace tessaryn
