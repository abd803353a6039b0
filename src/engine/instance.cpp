/*
 * Carries out what an instance does in a step and answers its questions about place and contact.
 * The alarms, the movement and the animation each have a method of their own, which may run the
 * instance's handlers. Contact goes from cheap box tests to exact outlines. An existence flag,
 * shared with handles, outlives the instance and tells them when it is gone.
 */
#include "engine/instance.h"

#include "engine/world.h"

namespace tessaryn {

// Covers an instance that is deleted without destroy having run.
Instance::~Instance() {
  if (existence_) *existence_ = false;
}

void Instance::destroy() {
  // A second call, even from within on_destroy, does nothing, so the handler runs once.
  if (destroyed_) return;
  destroyed_ = true;
  present_ = false;
  if (existence_) *existence_ = false;
  world_->sweep_due_ = true;
  on_destroy();
}

std::shared_ptr<const bool> Instance::existence() const {
  // Made on first request. For an instance already destroyed it starts as false, so a new handle
  // is lost at once.
  if (!existence_) existence_ = std::make_shared<bool>(!destroyed_);
  return existence_;
}

void Instance::change_into(const Form& form) {
  on_destroy();
  // Saved just when no form is active: after changing into one form and then another, change_back
  // restores the sprite from before the first.
  if (!form_) sprite_before_form_ = sprite;
  form_ = &form;
  sprite = form.sprite;
  on_enter_form();
}

void Instance::change_back() {
  if (!form_) return;
  form_ = nullptr;
  sprite = sprite_before_form_;
}

void Instance::set_velocity(Vec2 velocity) {
  speed = length(velocity);
  // A zero velocity has no direction, so the old one is kept.
  if (speed > 0) direction = direction_between({}, velocity);
}

void Instance::head_for(Vec2 point, double at_speed) {
  direction = direction_to(point);
  speed = at_speed;
}

void Instance::follow(const Path& path, const PathOptions& options) {
  ride_.emplace(path, position, options);
  path_speed = options.speed;
  position = ride_->position();
}

Vec2 Instance::size() const {
  return sprite ? sprite->size() * Vec2{std::abs(scale.x), std::abs(scale.y)} : Vec2{};
}

double Instance::reach() const {
  const Rect& own = sprite->box;
  return std::max(-own.left, own.right) * std::abs(scale.x) +
         std::max(-own.top, own.bottom) * std::abs(scale.y);
}

bool Instance::covers(Vec2 point) const {
  return sprite && box().contains(point) && Outline(*sprite, transform()).contains(point);
}

bool Instance::touches(const Instance& other) const {
  if (this == &other || !sprite || !other.sprite) return false;
  // Distant pairs drop out here, before any box is transformed or outline built.
  const double within = reach() + other.reach();
  const Vec2 gap = other.position - position;
  return std::abs(gap.x) <= within && std::abs(gap.y) <= within && box().overlaps(other.box()) &&
         Outline(*sprite, transform()).overlaps(Outline(*other.sprite, other.transform()));
}

bool Instance::touches(const Rect& rect) const {
  return sprite && box().overlaps(rect) && Outline(*sprite, transform()).overlaps(Outline(rect));
}

bool Instance::crosses(Vec2 from, Vec2 to) const {
  return sprite && Outline(*sprite, transform()).overlaps(Outline(from, to));
}

Input& Instance::input() const { return world_->input; }

Random& Instance::random() const { return world_->random; }

Vec2 Instance::room_size() const { return world_->room().size; }

bool Instance::inside_room(double margin) const {
  return Rect::at({}, room_size()).grown(-margin).strictly_contains(position);
}

void Instance::draw_self(Painter& painter) const {
  if (sprite) painter.sprite(*sprite, position, look());
}

void Instance::count_alarms_down() {
  for (Alarm* alarm : alarms_) {
    // Presence is read again before each alarm, so the rest stay as they are once the instance is
    // destroyed or inactive.
    if (alarm->running() && present_) alarm->count_down();
  }
}

void Instance::move() {
  if (!ride_) {
    if (speed != 0 && !held.motion) position += velocity();
    return;
  }
  if (path_speed <= 0 || held.path) return;

  const bool at_end = ride_->advance(path_speed);
  // Without a change of place direction_to would return 0 and turn the instance right. The
  // direction must be set before the position it is measured from.
  if (const Vec2 next = ride_->position(); next != position) {
    direction = direction_to(next);
    position = next;
  }
  // The finished ride goes before the handler runs, so that a path begun in on_path_end is kept.
  if (ride_->over()) ride_.reset();
  if (at_end) on_path_end();
}

void Instance::animate() {
  if (!sprite || animation_speed == 0 || held.animation) return;
  frame += animation_speed;
  if (at_least(frame, 0) && below(frame, sprite->frames)) return;

  // Wraps both ways: with 4 frames, 4.5 becomes 0.5 and -0.5 becomes 3.5. A frame within the
  // tolerance below 4 wraps to just under 0, which max lifts to 0.
  frame = std::max(0.0, frame - std::floor((frame + tolerance) / sprite->frames) * sprite->frames);
  on_animation_end();
}

}  // namespace tessaryn
