/*
 * Reduces a path to straight pieces marked with their distance from the start, so that a place on
 * it is found by distance. PathRide keeps the distance travelled and maps the path's points into
 * the room through an origin and a scale.
 */
#include "engine/path.h"

#include <algorithm>

#include "engine/reals.h"

namespace tessaryn {
namespace {

constexpr int pieces_per_bend = 16;

// A Catmull-Rom curve through the points, as many short straight pieces.
std::vector<Vec2> smoothed(const std::vector<Vec2>& points) {
  const int last = static_cast<int>(points.size()) - 1;
  std::vector<Vec2> curve;
  for (int i = 0; i < last; ++i) {
    // The curve runs from b to c, with a and d shaping its bend. At either end of the path the
    // missing neighbour is replaced by the end point itself.
    const Vec2 a = points[std::max(i - 1, 0)], b = points[i], c = points[i + 1];
    const Vec2 d = points[std::min(i + 2, last)];
    for (int piece = 0; piece < pieces_per_bend; ++piece) {
      const double t = static_cast<double>(piece) / pieces_per_bend;
      // At t = 0 this is b and at t = 1 it would be c, which the next bend supplies as its own b.
      // Only the very last point has to be added after the loop, so 3 points give 33.
      curve.push_back(b + (c - a + (a * 2 - b * 5 + c * 4 - d + ((b - c) * 3 + d - a) * t) * t) * (t / 2));
    }
  }
  curve.push_back(points.back());
  return curve;
}

}  // namespace

Path::Path(std::vector<Vec2> points, Bends bends) {
  if (bends == Bends::smooth) points = smoothed(points);
  std::vector<Station> stations{{points.front(), 0}};
  for (Vec2 point : points) {
    const double further = distance(stations.back().point, point);
    // Repeated points are skipped, among them the first, which is already in the list. Distances
    // therefore strictly increase, and at() never divides by 0.
    if (further > 0) stations.push_back({point, stations.back().distance + further});
  }
  stations_ = std::make_shared<const std::vector<Station>>(std::move(stations));
}

Vec2 Path::at(double distance) const {
  // The first station lies at 0, so clamping guarantees one before `next`. With stations at 0, 10
  // and 30, a distance of 15 falls a quarter of the way from 10 to 30.
  const auto next = std::ranges::upper_bound(*stations_, std::max(distance, 0.0), {}, &Station::distance);
  const Station& passed = *std::prev(next);
  if (next == stations_->end()) return passed.point + shift_;
  const double share = std::max(distance - passed.distance, 0.0) / (next->distance - passed.distance);
  return passed.point + (next->point - passed.point) * share + shift_;
}

Path Path::shifted(Vec2 by) const {
  Path moved = *this;
  moved.shift_ += by;
  return moved;
}

PathRide::PathRide(Path path, Vec2 from, const PathOptions& options)
    : path_(std::move(path)),
      origin_(options.start == PathStart::here ? from : path_.start()),
      scale_(options.scale),
      end_(options.end) {}

Vec2 PathRide::position() const { return origin_ + (path_.at(travelled_) - path_.start()) * scale_; }

double PathRide::progress() const { return path_.length() > 0 ? travelled_ / path_.length() : 1; }

bool PathRide::advance(double distance) {
  // The distance comes in room measure: 10 at scale 2 is 5 along the path. The scale must not be
  // 0.
  travelled_ += distance / scale_;
  if (below(travelled_, path_.length())) return false;

  if (end_ == PathEnd::stop) {
    travelled_ = path_.length();
    over_ = true;
    return true;
  }
  // Moving the origin by the path's whole span makes the next round begin where this one ended; a
  // restart leaves it alone.
  if (end_ == PathEnd::carry_on) origin_ += (path_.end() - path_.start()) * scale_;
  // What overshoots the end counts towards the next round: 103 on a path of 100 leaves 3. An
  // arrival accepted just short of the end would leave less than 0, hence the limit.
  travelled_ = std::max(travelled_ - path_.length(), 0.0);
  return true;
}

}  // namespace tessaryn
