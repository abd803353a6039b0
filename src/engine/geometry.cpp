/*
 * Does the trigonometry and box arithmetic behind positions, directions and collision boxes.
 * Angles come in as degrees and turn into radians just for the standard functions. Turning rests
 * on heading, whose exact axes a Transform inherits.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessaryn {
namespace {
constexpr double radians_per_degree = std::numbers::pi / 180;
}

double sin_degrees(double angle) { return std::sin(angle * radians_per_degree); }

double cos_degrees(double angle) { return std::cos(angle * radians_per_degree); }

Vec2 heading(double direction, double length) {
  // The four axes are exact, so that what moves straight down keeps its x to the last bit.
  if (direction == 0) return {length, 0};
  if (direction == 90) return {0, -length};
  if (direction == 180) return {-length, 0};
  if (direction == 270) return {0, length};
  // y grows downward, so the sine is negated to make a growing angle turn counter-clockwise.
  return {cos_degrees(direction) * length, -sin_degrees(direction) * length};
}

Vec2 rotated(Vec2 v, double angle) { return Transform({}, 1, angle)(v); }

double length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

double direction_between(Vec2 from, Vec2 to) {
  // The y difference is taken the other way round, again because y grows downward. A point
  // straight below gives atan2 a negative first argument, hence -90, which becomes 270.
  const double angle = std::atan2(from.y - to.y, to.x - from.x) / radians_per_degree;
  return angle < 0 ? angle + 360 : angle;
}

double distance(Vec2 a, Vec2 b) { return length(a - b); }

double distance(const Rect& box, Vec2 point) { return distance(box, Rect::at(point, {})); }

double distance(const Rect& a, const Rect& b) {
  // On each axis at most one of the differences is positive, and that is the gap; 0 stands for an
  // overlap there.
  return length({std::max({0.0, a.left - b.right, b.left - a.right}),
                 std::max({0.0, a.top - b.bottom, b.top - a.bottom})});
}

Transform::Transform(Vec2 position, Scale scale, double angle) : position_(position) {
  const Vec2 axis = heading(angle);
  across_ = axis * scale.x;
  // The down axis is the across axis turned a quarter: at angle 0 they are (1, 0) and (0, 1).
  down_ = Vec2{-axis.y, axis.x} * scale.y;
}

Rect Transform::bounds(const Rect& local) const {
  // Absolute values add up the reach of both axes, so mirroring or turning can't make the size
  // negative.
  const Vec2 size{std::abs(across_.x) * local.width() + std::abs(down_.x) * local.height(),
                  std::abs(across_.y) * local.width() + std::abs(down_.y) * local.height()};
  return Rect::around((*this)(local.centre()), size);
}

}  // namespace tessaryn
