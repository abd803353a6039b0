// A line through given points that instances can follow. Copies share their points.
#pragma once

#include <memory>
#include <vector>

#include "engine/geometry.h"

namespace tessaryn {

class Path {
 public:
  enum class Bends { smooth, sharp };

  // Needs two points or more. A smooth path curves through every one of them.
  explicit Path(std::vector<Vec2> points, Bends bends = Bends::smooth);

  double length() const { return stations_->back().distance; }
  Vec2 start() const { return at(0); }
  Vec2 end() const { return at(length()); }
  Vec2 at(double distance) const;

  Path shifted(Vec2 by) const;

 private:
  struct Station {
    Vec2 point;
    double distance;
  };

  std::shared_ptr<const std::vector<Station>> stations_;
  Vec2 shift_;
};

enum class PathStart {
  here,      // the path is moved so that it begins at the instance
  absolute,  // the instance jumps to the path's first point
};

enum class PathEnd {
  stop,
  carry_on,  // the same path again, from where it ended
  restart,   // the same path again, from where it began
};

struct PathOptions {
  double speed = 0;
  double scale = 1;  // about the first point
  PathStart start = PathStart::here;
  PathEnd end = PathEnd::stop;
};

// How far along its path an instance has come.
class PathRide {
 public:
  PathRide(Path path, Vec2 from, const PathOptions& options);

  Vec2 position() const;
  // From 0 to 1.
  double progress() const;
  bool over() const { return over_; }
  // True when this brings it to the path's end.
  bool advance(double distance);

 private:
  Path path_;
  Vec2 origin_;
  double scale_;
  PathEnd end_;
  double travelled_ = 0;  // in the path's own, unscaled measure
  bool over_ = false;
};

}  // namespace tessaryn
