// One thing in a room. An object kind is a class derived from this one: it overrides the handlers of the
// events that concern it, and the world moves, animates and draws it by the values below.
//
// A constructor only takes arguments; the instance joins the world afterwards, and `on_create` is the
// place for whatever needs the world.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/alarm.h"
#include "engine/assets.h"
#include "engine/census.h"
#include "engine/handle.h"
#include "engine/outline.h"
#include "engine/path.h"
#include "engine/ports/canvas.h"
#include "engine/reals.h"

namespace tessaryn {

class Input;
class Painter;
class Random;
class World;
struct Answer;

// A second kind that an instance can change into and back from. Both share one C++ class, so the
// instance keeps its identity, its motion, its alarms and every value.
struct Form {
  std::string_view name;
  const Sprite* sprite;
};

class Instance : public Census<Instance> {
 public:
  explicit Instance(const Sprite* picture = nullptr) : sprite(picture) {}
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  virtual ~Instance();

  Vec2 position;
  double speed = 0;
  double direction = 0;
  double path_speed = 0;

  const Sprite* sprite;
  double frame = 0;
  double animation_speed = 1;  // frames a step; may be negative
  Scale scale;
  double angle = 0;
  Colour tint;
  double opacity = 1;
  double depth = 0;  // greater is further back
  bool visible = true;

  bool persistent = false;  // lives on through room changes

  // What is held stands still and keeps its speed for later.
  struct Held {
    bool motion = false;
    bool path = false;
    bool animation = false;
  } held;

  // --- Life ---

  // The new instance's creation handler has run when this returns. Defined in world.h.
  template <class T, class... Arguments>
  T& create(Vec2 at, Arguments&&... arguments) const;
  // Gone for every query at once; the memory lasts until the step ends.
  void destroy();
  bool destroyed() const { return destroyed_; }
  // An inactive instance gets no events, is not drawn and is found by no query.
  void set_active(bool active) { present_ = active && !destroyed_; }
  bool present() const { return present_; }
  std::shared_ptr<const bool> existence() const;

  template <class T>
  T* as() {
    return dynamic_cast<T*>(this);
  }
  template <class... Kinds>
  bool is() const {
    return (dynamic_cast<const Kinds*>(this) || ...);
  }

  // Runs the destruction handler for the kind that is left, then `on_enter_form`.
  void change_into(const Form& form);
  // Runs no handler.
  void change_back();
  bool in_form() const { return form_ != nullptr; }

  // --- Motion ---

  Vec2 velocity() const { return heading(direction, speed); }
  void set_velocity(Vec2 velocity);
  void head_for(Vec2 point, double at_speed);

  // From now on the path alone moves the instance and sets its direction; `speed` keeps its value.
  void follow(const Path& path, const PathOptions& options);
  void leave_path() { ride_.reset(); }
  bool on_path() const { return ride_.has_value(); }
  double path_progress() const { return ride_ ? ride_->progress() : 0; }

  // --- Place and collision ---

  Transform transform() const { return {position, scale, angle}; }
  // The sprite's size as drawn, unturned.
  Vec2 size() const;
  // The upright box around the sprite's scaled and turned collision box; a point without a sprite.
  Rect box() const { return sprite ? transform().bounds(sprite->box) : Rect::at(position, {}); }
  double box_distance(Vec2 point) const { return distance(box(), point); }
  double box_distance(const Instance& other) const { return distance(box(), other.box()); }
  double direction_to(Vec2 point) const { return direction_between(position, point); }

  // These use the exact shape, or else the turned box. Nothing meets an instance without a sprite.
  bool covers(Vec2 point) const;
  bool touches(const Instance& other) const;
  bool touches(const Rect& rect) const;
  bool crosses(Vec2 from, Vec2 to) const;

  // Calls `handle` for each member of a kind that this instance touches, for as long as it exists.
  template <class T, class Handler>
  void for_each_touching(Handler handle) {
    for (T& other : all<T>()) {
      if (present_ && touches(other)) handle(other);
    }
  }

  // --- Surroundings ---

  World& world() const { return *world_; }
  const Population& population() const { return *population_; }
  Input& input() const;
  Random& random() const;
  Vec2 room_size() const;
  Vec2 room_centre() const { return room_size() / 2; }
  bool inside_room(double margin = 0) const;

  // The instance's own frame, scale, angle, tint and opacity.
  Look look() const { return {frame, scale, angle, tint, opacity}; }
  void draw_self(Painter& painter) const;

 protected:
  // --- Events, in the order of a step ---

  virtual void on_create() {}
  virtual void on_answer(const Answer&) {}
  virtual void on_begin_step() {}
  // Here the alarms run.
  virtual void on_press() {}
  virtual void on_press_anywhere() {}
  virtual void on_release() {}
  virtual void on_release_anywhere() {}
  virtual void on_step() {}
  // Here the instance moves.
  virtual void on_path_end() {}
  // Every step while the instance is wholly outside.
  virtual void on_outside_room() {}
  // All have moved: the time for `for_each_touching`.
  virtual void on_overlaps() {}
  virtual void on_animation_end() {}

  virtual void on_enter_form() {}
  // Not run when a room is left.
  virtual void on_destroy() {}
  virtual void on_game_end() {}

  // In the room, by depth, once for each visible view.
  virtual void draw(Painter& painter) const { draw_self(painter); }
  // Over all views, on a screen of the room's size.
  virtual void draw_overlay(Painter&) const {}

  // Takes each phase after all the others, even those created later.
  bool comes_late = false;

 private:
  friend class Alarm;
  friend class Population;
  friend class World;

  void count_alarms_down();
  void move();
  void animate();
  // No part of the box is further than this from the position, however it is turned.
  double reach() const;

  World* world_ = nullptr;
  const Population* population_ = nullptr;
  bool present_ = true;
  bool destroyed_ = false;
  mutable std::shared_ptr<bool> existence_;
  std::vector<Alarm*> alarms_;
  std::optional<PathRide> ride_;
  const Form* form_ = nullptr;
  const Sprite* sprite_before_form_ = nullptr;
};

}  // namespace tessaryn
