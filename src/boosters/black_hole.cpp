/*
 * Runs a black hole from opening to collapse. While it is open, each step pulls free things toward
 * the nearest capture point, whose own overlap check marks them as sucked and puts them on a
 * spiral. When the open time ends, the points are removed, an end object is placed at the centre,
 * and each step draws captured things in or releases others. The flags pulled and sucked, kept on
 * the things themselves, carry this state between the three classes.
 */
#include "boosters/black_hole.h"

#include <utility>

#include "aliens/missile.h"
#include "assets/sprites/boosters.h"
#include "battle/projectile.h"
#include "boosters/booster_effects.h"
#include "boosters/booster_text.h"
#include "boosters/pick_up.h"

namespace tessaryn {
namespace {

constexpr std::array<double, 3> spots{381, 1024, 1667};
constexpr std::array<double, 3> wide_spots{486, 1376, 2244};
constexpr double spot_y = 627;
constexpr double spot_radius = 100;

constexpr double start_scale = 0.1;
constexpr double growth = 0.02;
constexpr double shrinking = 0.015;
constexpr double spin = 2;
constexpr double tremor = 3;

constexpr double pull_speed = 8;
constexpr double capture_distance = 10;
// Less than hole_reach: a pick-up still being pulled from 400 away is let go in the first closing
// step.
constexpr double draw_in_reach = 360;
constexpr double alien_plunge_speed = 12;
constexpr double plunge_speed = 10;
constexpr double plunge_shrinking = 0.02;
constexpr double end_distance = 30;
constexpr double alien_end_distance = 40;

// From a point beside the hole into its centre, clockwise like the hole itself.
Path spiral_from(Vec2 start) {
  // The sweep is a turn and a quarter. From {301, 0}, piece 9 of 18 lies 150.5 from the centre and
  // has turned by half the sweep; piece 18 is the centre exactly.
  constexpr int pieces = 18;
  constexpr double sweep = -450;
  std::vector<Vec2> points;
  for (int piece = 0; piece <= pieces; ++piece) {
    const double share = static_cast<double>(piece) / pieces;
    points.push_back(rotated(start * (1 - share), sweep * share));
  }
  return Path(points);
}

// Each begins at its capture point.
const Path p_suck_from_left = spiral_from({-301, 0});
const Path p_suck_from_right = spiral_from({301, 0});
const Path p_suck_from_top = spiral_from({0, -265});
const Path p_suck_from_bottom = spiral_from({0, 265});
// The ring is no circle: the corners lie about 308 from the centre, the sides 301, the top and
// bottom 265.
const Path p_suck_from_top_left = spiral_from({-227, -208});
const Path p_suck_from_top_right = spiral_from({227, -208});
const Path p_suck_from_bottom_left = spiral_from({-227, 208});
const Path p_suck_from_bottom_right = spiral_from({227, 208});

// Capture points keep a reference to their path, so the paths must outlive every hole.
constexpr std::array spirals{
    &p_suck_from_left,     &p_suck_from_right,     &p_suck_from_top,         &p_suck_from_bottom,
    &p_suck_from_top_left, &p_suck_from_top_right, &p_suck_from_bottom_left, &p_suck_from_bottom_right,
};

// Visits the player's shots that have weight, and the enemy's missiles.
template <class Visit>
void for_each_missile(const Instance& asker, Visit visit) {
  for (o_projectiles& shot : asker.all<o_projectiles>()) {
    if (shot.has_weight()) visit(shot);
  }
  for (o_hostile_projectiles& missile : asker.all<o_hostile_projectiles>()) visit(missile);
}

}  // namespace

o_black_hole* hole_within(const Flyer& thing, double reach) {
  o_black_hole* hole = thing.nearest<o_black_hole>(thing.position);
  return hole && thing.box_distance(hole->position) <= thing.f(reach) ? hole : nullptr;
}

void sc_black_hole(const BattleObject& user) {
  const auto& row = user.layout().wide() ? wide_spots : spots;
  const int drawn = user.random().integer(0, row.size() - 1);
  // One draw chooses where to begin and the loop goes round from there: a draw of 2 tries spots 2,
  // 0 and 1. If all are taken no hole opens, but the text is still shown.
  for (std::size_t tried = 0; tried < row.size(); ++tried) {
    const Vec2 spot = user.f(row[(drawn + tried) % row.size()], spot_y);
    const o_black_hole* other = user.nearest<o_black_hole>(spot);
    if (other && distance(other->position, spot) <= user.f(spot_radius)) continue;
    user.create<o_black_hole>(spot);
    break;
  }
  sc_booster_text(user, BoosterType::booster_black_hole);
}

// It steers things after they have steered themselves.
o_black_hole::o_black_hole() : BattleObject(&s_black_hole) { comes_late = true; }

void o_black_hole::on_create() {
  depth = depths::black_hole;
  scale = f(start_scale);
  open_time.set(effect_steps(*this, BoosterType::booster_black_hole));
  effects().above(Effect::ellipse, position, EffectSize::medium, colours::black);
  sc_sound(sd_black_hole);
  sc_black_hole_help();
}

void o_black_hole::sc_black_hole_help() {
  // Offsets are scaled like the paths, so each point stands where its spiral starts.
  for (const Path* spiral : spirals) create<o_black_hole_help>(position + f(spiral->start()), *this, *spiral);
}

void o_black_hole::on_step() {
  if (paused()) return;
  angle -= f(spin);
  if (closing) {
    shrink();
    sc_close_hole();
  } else {
    grow();
    sc_suck_in();
  }
}

void o_black_hole::grow() {
  // From 0.1 at 0.02 a step, full size takes about 45 steps.
  if (below(scale.x, f(1))) {
    scale += f(growth);
    jolt_view(f(tremor));
  } else if (!std::exchange(active, true)) {
    // Reached only in the first step at full size, because the exchange sets active. Settling in
    // each later step would also cut short the shaking that other things cause.
    settle_view();
  }
}

void o_black_hole::sc_suck_in() {
  for (o_enemy& alien : all<o_enemy>()) {
    if (!alien.dead) pull(alien);
  }
  for_each_missile(*this, [&](Flyer& missile) { pull(missile); });
  for (o_powerup_parent& pick_up : all<o_powerup_parent>()) {
    if (!pull(pick_up)) continue;
    pick_up.pulled = true;
    pick_up.leave_path();
    pick_up.on_pulled(position);
  }
}

// Sends a free thing within reach toward the nearest capture point, of whichever hole.
bool o_black_hole::pull(Flyer& thing) const {
  // A captured thing must keep to its spiral, so it is refused here.
  if (thing.sucked || thing.box_distance(position) > f(hole_reach)) return false;
  // There is a point to find because pull runs only while this hole is open, and its points stand
  // until it begins to close.
  thing.head_for(nearest<o_black_hole_help>(thing.position)->position, f(pull_speed));
  return true;
}

void o_black_hole::begin_closing() {
  // From now on on_step shrinks the hole and no longer pulls.
  closing = true;
  sc_sound(sd_black_hole);
  for (o_black_hole_help& point : all<o_black_hole_help>()) {
    // Other holes may still be open and need their own points.
    if (point.hole.is(*this)) point.destroy();
  }
  create<o_black_hole_end>(position, *this);
}

void o_black_hole::shrink() {
  // At 0.015 a step a full-grown hole needs about 67 steps to reach zero. The step after that
  // finds nothing left to shrink and ends it.
  if (above(scale.x, 0)) {
    scale = approach(scale.x, 0, f(shrinking));
    return jolt_view(f(tremor));
  }
  effects().above(Effect::ellipse, position, EffectSize::large, colours::black);
  sc_sound(sd_black_hole_end);
  settle_view();
  destroy();
}

void o_black_hole::sc_close_hole() {
  for (o_enemy& alien : all<o_enemy>()) draw_in_or_release(alien);
  for_each_missile(*this, [&](Flyer& missile) {
    // True comes back once for a released missile, which then has to take up its own flight again.
    if (draw_in_or_release(missile)) missile.resume_flight();
  });
  for (o_powerup_parent& pick_up : all<o_powerup_parent>()) {
    if (draw_in_or_release(pick_up)) pick_up.on_let_go();
  }
}

// It lets go of every alien but its own, also of those that another hole holds.
void o_black_hole::draw_in_or_release(o_enemy& alien) {
  if (alien.black_hole.is(*this) && alien.box_distance(position) <= f(draw_in_reach)) {
    return plunge(alien, f(alien_plunge_speed));
  }
  // At the edge of its reach an alien is moved without yet being helpless.
  if (alien.pulled || alien.speed == f(pull_speed)) alien.resume_flight();
  // Cleared even if another hole had captured the alien. If that hole is open it can pull it
  // again, as pull turns away only what is sucked.
  alien.pulled = alien.sucked = false;
}

bool o_black_hole::draw_in_or_release(Flyer& thing) const {
  // Beyond the reach a captured thing is left as it is. For a free one the exchange clears pulled
  // and returns its old value, so the release is reported once and not again in the next step.
  if (thing.box_distance(position) > f(draw_in_reach))
    return !thing.sucked && std::exchange(thing.pulled, false);
  // The speed doubles as a mark: once a thing flies at plunge_speed it has its heading and is not
  // plunged again. Aliens, by contrast, are plunged in every step.
  if (thing.sucked && thing.speed != f(plunge_speed)) plunge(thing, f(plunge_speed));
  return false;
}

void o_black_hole::plunge(Flyer& thing, double at_speed) const {
  // The spiral is dropped because the thing now flies straight, by heading and speed.
  thing.leave_path();
  thing.scale = approach(thing.scale.x, 0, f(plunge_shrinking));
  thing.head_for(position, at_speed);
}

void o_black_hole_help::on_overlaps() {
  for_each_missile(*this, [&](Flyer& missile) { sc_vortex(missile); });
  for (o_powerup_parent& pick_up : all<o_powerup_parent>()) {
    if (sc_vortex(pick_up)) pick_up.on_captured();
  }
  for (o_enemy& alien : all<o_enemy>()) {
    // The hole is noted on capture only, so that at closing draw_in_or_release can tell its own
    // aliens from another's.
    if (!alien.dead && sc_vortex(alien)) alien.black_hole = nearest<o_black_hole>(alien.position);
  }
}

// Captures the thing if it is free and here.
bool o_black_hole_help::sc_vortex(Flyer& thing) const {
  // Measured from the thing's position, not its box. Pulled at 8 a step, it cannot leap over a
  // circle 20 wide.
  if (thing.sucked || distance(thing.position, position) > f(capture_distance)) return false;
  thing.sucked = true;
  thing.follow(pos, {.speed = f(pull_speed), .scale = f(1)});
  return true;
}

void o_black_hole_end::on_overlaps() {
  // The handle empties when the hole is destroyed, and its end goes with it.
  if (!hole) return destroy();
  const auto swallow = [&](Flyer& thing) {
    if (distance(thing.position, position) <= f(end_distance)) thing.destroy();
  };
  for_each_missile(*this, swallow);
  for (o_powerup_parent& pick_up : all<o_powerup_parent>()) {
    // Shots and missiles vanish here captured or not, but a pick-up that merely passes the centre
    // is spared.
    if (pick_up.sucked) swallow(pick_up);
  }
  for (o_enemy& alien : all<o_enemy>()) {
    // Aliens are measured from their box and go by way of their score instead of a bare destroy.
    if (!alien.dead && alien.box_distance(position) <= f(alien_end_distance)) alien.score_and_destroy();
  }
}

}  // namespace tessaryn
