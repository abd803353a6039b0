/*
 * Moves a bonus capsule through the sky and turns a tap into its prize. At the start the contents
 * are settled and a path is chosen by the starting x; each step at large then flies the capsule
 * along that path until the drift time is over, when it leaves the path and climbs out of the room
 * with growing speed. A tap destroys it and creates in its place the object that carries the cog
 * or the multiplier.
 */
#include "boosters/capsule.h"

#include "assets/sprites/boosters.h"
#include "assets/sprites/currency.h"
#include "battle/panels/first_sight.h"
#include "boosters/armageddon.h"
#include "boosters/cogs.h"
#include "boosters/multiply.h"

namespace tessaryn {
namespace {

constexpr int cog_percent = 75;
constexpr double drift_speed = 3;
constexpr double long_way_left_of = 200;
constexpr double long_way_right_of = 1848;
constexpr int drift_steps = 500;
constexpr double flee_speed = 4;
constexpr double acceleration = 0.15;
constexpr int acceleration_interval = 5;
constexpr int sparkle_interval = 10;
constexpr double tap_margin = 32;

// A capsule swings down and up again, never above its start. The short ways are curled up, so that one
// which starts near the middle is still in sight when it flies off.
const Path p_powerup_left({{0, 0}, {-70, 25}, {-110, 130}, {-190, 200}, {-270, 130}, {-310, 25}, {-380, 0}});
const Path p_powerup_right({{0, 0}, {70, 25}, {110, 130}, {190, 200}, {270, 130}, {310, 25}, {380, 0}});
const Path p_powerup_left_long({{0, 0}, {-120, 25}, {-350, 130}, {-580, 25}, {-700, 0}});
const Path p_powerup_right_long({{0, 0}, {120, 25}, {350, 130}, {580, 25}, {700, 0}});

}  // namespace

o_powerup::o_powerup() : o_powerup_parent(&s_powerup) { animation_speed = 0.2; }

void o_powerup::sc_set_powerup() {
  effects().above(Effect::ring, position, EffectSize::medium, colours::white);
  sc_powerup_set_movement();
  // The capsule that the card speaks of holds a cog.
  const bool introduced = !progress().tutorial.booster_capsule.is_set() && !exists<o_nuke>();
  // Rolls of 1 to 75 give a cog and 76 to 100 a multiplier; the promised cog takes no roll. This
  // is settled before introduce runs, since that may mark the card as seen.
  item_type = introduced || random().integer(1, 100) <= cog_percent ? Item::cog : Item::multiplier;
  introduce(game(), BonusCapsule{});
}

void o_powerup::sc_powerup_set_movement() {
  const double middle = room_centre().x;
  const Path* path = nullptr;
  // The path leads away from the nearer side: a start at 100 takes the long way and ends at 800,
  // and one at 1900 ends at 1200.
  if (position.x >= f(long_way_right_of)) path = &p_powerup_left_long;
  else if (position.x <= f(long_way_left_of)) path = &p_powerup_right_long;
  else if (position.x == middle) path = random().pick({&p_powerup_left, &p_powerup_right});
  else path = position.x > middle ? &p_powerup_left : &p_powerup_right;
  follow(*path, {.speed = f(drift_speed), .scale = f(1), .end = PathEnd::carry_on});
}

void o_powerup::sc_vessel_behavior() {
  engine_image += 0.25;
  depth = prize_depth(*this);
  // The flame's picture moves on even for a capsule that is not at large, but flight, drift time
  // and taps all stop here.
  if (!at_large()) return;

  if (pulled) flee_engine = approach(flee_engine, 0, f(0.05));
  else if (flee && below(flee_engine, f(1.2))) flee_engine += f(0.01);

  ++step_count;
  fly();
  if (step_count % sparkle_interval == 0) glitter({13, 13});
  if (tapped(f(tap_margin))) open();
}

void o_powerup::fly() {
  if (!on_path()) {
    if (step_count % acceleration_interval == 0) speed += f(acceleration);
  } else if (step_count == drift_steps) {
    // Reached at most once, since step_count grows by one in each step at large and is compared
    // for equality.
    flee = true;
    leave_path();
    set_velocity(f(0, -flee_speed));
  }
}

void o_powerup::open() {
  destroy();
  if (item_type == Item::cog) create<o_coin>(position);
  else create<o_multiply>(position);
  sc_sound(sd_pickup);
}

void o_powerup::on_captured() {
  effects().above(Effect::spark, position, EffectSize::medium, colours::white);
}

void o_powerup::on_outside_room() {
  // Only the top edge ends the capsule; crossing a side is ignored.
  if (position.y < 0) destroy();
}

void o_powerup::restore() {
  o_powerup_parent::restore();
  speed = path_speed = f(drift_speed);
}

void o_powerup::draw(Painter& painter) const {
  // The contents and the flame are drawn first so that the capsule covers them; once it is sucked
  // in, it is drawn alone.
  if (!sucked) {
    const Vec2 inside = position + f(0, -4);
    if (item_type == Item::cog) painter.sprite(s_coin, inside, {engine_image, scale, angle});
    else painter.sprite(s_multiply, inside, {.scale = scale * 0.5, .angle = angle});
    painter.sprite(s_powerup_engine, position + f(0, 50),
                   {.frame = engine_image, .scale = flee || pulled ? f(flee_engine) : scale});
  }
  draw_self(painter);
}

}  // namespace tessaryn
