/*
 * Decides whether shapes in the room contain a point or meet each other. An outline is a list of
 * polygons already transformed into room coordinates; a plain box gives four corners and a line
 * gives two points. Overlap is found by testing whether either outline holds a corner of the
 * other, then by comparing edges pair by pair. Touching counts as meeting throughout.
 */
#include "engine/outline.h"

#include <algorithm>

namespace tessaryn {
namespace {

// The corners go round the box in order, since neighbours in the list become edges.
std::vector<Vec2> corners(const Rect& r) {
  return {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
}

template <class Test>
bool any_edge(Polygon polygon, Test test) {
  // Starting from the last corner includes the closing edge. The polygon must not be empty.
  Vec2 from = polygon.back();
  for (Vec2 to : polygon) {
    if (test(from, to)) return true;
    from = to;
  }
  return false;
}

// Positive on one side of the line through a and b, negative on the other, 0 on it.
double side(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

Rect spanned(Vec2 a, Vec2 b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool segments_meet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  // The box test settles segments on one line, where all sides are 0: 0 to 4 and 6 to 8 on the x
  // axis pass both products but don't meet.
  return spanned(a, b).overlaps(spanned(c, d)) && side(a, b, c) * side(a, b, d) <= 0 &&
         side(c, d, a) * side(c, d, b) <= 0;
}

bool edges_meet(Polygon one, Polygon other) {
  return any_edge(one, [&](Vec2 a, Vec2 b) {
    return any_edge(other, [&](Vec2 c, Vec2 d) { return segments_meet(a, b, c, d); });
  });
}

// A ray from an inner point crosses the edges an odd number of times.
bool encloses(Polygon polygon, Vec2 p) {
  bool inside = false;
  const bool on_edge = any_edge(polygon, [&](Vec2 a, Vec2 b) {
    // An end at exactly p.y counts as above, so a corner shared by two edges isn't counted twice
    // where the outline passes through. A level edge fails the first comparison, which also keeps
    // the division from a zero divisor.
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) inside = !inside;
    // A segment from p to p meets the edge just when p lies on it. That ends the walk early, and
    // the unfinished count no longer matters.
    return segments_meet(a, b, p, p);
  });
  return on_edge || inside;
}

}  // namespace

Outline::Outline(const Sprite& sprite, const Transform& transform) {
  if (sprite.shape.empty()) polygons_.push_back(corners(sprite.box));
  for (Polygon polygon : sprite.shape) polygons_.emplace_back(polygon.begin(), polygon.end());
  // Overwrites the copied points, not the sprite's own shape.
  for (auto& polygon : polygons_) std::ranges::transform(polygon, polygon.begin(), transform);
}

Outline::Outline(const Rect& rect) : polygons_{corners(rect)} {}

Outline::Outline(Vec2 from, Vec2 to) : polygons_{std::vector{from, to}} {}

bool Outline::contains(Vec2 point) const {
  return std::ranges::any_of(polygons_, [&](Polygon polygon) { return encloses(polygon, point); });
}

bool Outline::overlaps(const Outline& other) const {
  // Needed for a shape wholly inside another, where no edges meet.
  if (holds_a_piece_of(other) || other.holds_a_piece_of(*this)) return true;
  return std::ranges::any_of(polygons_, [&](Polygon mine) {
    return std::ranges::any_of(other.polygons_, [&](Polygon theirs) { return edges_meet(mine, theirs); });
  });
}

bool Outline::holds_a_piece_of(const Outline& other) const {
  // One corner of each polygon is enough: if it lies outside while another part is inside, edges
  // cross and the edge test finds them.
  return std::ranges::any_of(other.polygons_, [&](Polygon polygon) { return contains(polygon.front()); });
}

}  // namespace tessaryn
