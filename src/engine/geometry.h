// Points, boxes and angles of the 2D world. y grows downward; angles are degrees, counter-clockwise
// on the screen, with 0 pointing right.
#pragma once

#include <span>

namespace tessaryn {

struct Vec2 {
  double x = 0;
  double y = 0;

  constexpr Vec2& operator+=(Vec2 other) { return *this = {x + other.x, y + other.y}; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = {x - other.x, y - other.y}; }
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return a += b; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return a -= b; }
  friend constexpr Vec2 operator-(Vec2 v) { return {-v.x, -v.y}; }
  friend constexpr Vec2 operator*(Vec2 v, double k) { return {v.x * k, v.y * k}; }
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator/(Vec2 v, double k) { return {v.x / k, v.y / k}; }
  friend constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

// A stretch along both axes; a single number stretches them alike, a negative one mirrors.
struct Scale {
  double x = 1;
  double y = 1;

  constexpr Scale() = default;
  constexpr Scale(double both) : x(both), y(both) {}
  constexpr Scale(double across, double down) : x(across), y(down) {}

  constexpr Scale& operator+=(double amount) { return *this = {x + amount, y + amount}; }
  constexpr Scale& operator-=(double amount) { return *this += -amount; }
  friend constexpr Scale operator+(Scale scale, double amount) { return scale += amount; }
  friend constexpr Scale operator-(Scale scale, double amount) { return scale -= amount; }
  friend constexpr Scale operator*(Scale scale, double k) { return {scale.x * k, scale.y * k}; }
  friend constexpr bool operator==(Scale, Scale) = default;
};

struct Rect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static constexpr Rect at(Vec2 corner, Vec2 size) {
    return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
  }
  static constexpr Rect around(Vec2 centre, Vec2 size) { return at(centre - size / 2, size); }

  constexpr double width() const { return right - left; }
  constexpr double height() const { return bottom - top; }
  constexpr Vec2 size() const { return {width(), height()}; }
  constexpr Vec2 corner() const { return {left, top}; }
  constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  constexpr Rect moved(Vec2 by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
  constexpr Rect grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }

  constexpr bool contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
  constexpr bool strictly_contains(Vec2 p) const {
    return p.x > left && p.x < right && p.y > top && p.y < bottom;
  }
  constexpr bool overlaps(const Rect& other) const {
    return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// The corners of a closed outline, in order. It need not be convex.
using Polygon = std::span<const Vec2>;

double sin_degrees(double angle);
double cos_degrees(double angle);

// The vector of a given length that points in `direction`.
Vec2 heading(double direction, double length = 1);
Vec2 rotated(Vec2 v, double angle);
double length(Vec2 v);
// From 0 up to 360; 0 when the points coincide.
double direction_between(Vec2 from, Vec2 to);

double distance(Vec2 a, Vec2 b);
// 0 when the point lies in the box, or the boxes overlap.
double distance(const Rect& box, Vec2 point);
double distance(const Rect& a, const Rect& b);

// Takes a picture's own pixels into the room: scale about the origin, turn, then move.
class Transform {
 public:
  Transform(Vec2 position, Scale scale, double angle);

  Vec2 operator()(Vec2 local) const { return position_ + across_ * local.x + down_ * local.y; }
  // The smallest upright box around a transformed one.
  Rect bounds(const Rect& local) const;

 private:
  Vec2 position_;
  Vec2 across_;
  Vec2 down_;
};

}  // namespace tessaryn
