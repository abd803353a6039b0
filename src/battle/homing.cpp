/*
 * Fires heat missiles and steers them. The launcher offers each missile a first target near the
 * tap; after a short arming time the missile chases it, or searches for another when it has none.
 * The lock is kept on both sides, as target here and as is_target on the prey, so sc_acquire and
 * let_go must change the two together. A missile that ends inside the room may split into
 * fragments, which find prey by the same search.
 */
#include "battle/homing.h"

#include "aliens/missile.h"
#include "boosters/black_hole.h"

namespace tessaryn {
namespace {

constexpr double muzzle_distance = 30;
constexpr double muzzle_speed = 20;
constexpr double boost = 0.05;  // every second step
constexpr double searching_speed = 20;
constexpr double chasing_speed = 26;
constexpr double turn_rate = 5.8;
constexpr int arming_steps = 10;
constexpr double search_overhang = 45;  // beyond the room's right edge

constexpr double fragment_scale = 0.75;
constexpr double fragment_speed = 4.5;
constexpr std::array fragment_turns{-50.0, -25.0, 25.0, 45.0};

constexpr Colour lock_red{240, 50, 40};
constexpr int pulse_steps = 10;
constexpr double pulse_rate = 0.2;
constexpr double largest_mark = 3;

constexpr double clear_of_launcher_y = 1250;

bool can_be_locked(const o_enemy& alien, double overhang) {
  // The overhang widens the sky on the right only, so the later search can take ships just about
  // to enter. The first lock passes 0 and needs the ship strictly inside the room.
  const Rect sky = Rect::at({}, alien.room_size() + Vec2{overhang, 0});
  return alien.free_to_lock() && alien.life > 0 && sky.strictly_contains(alien.position);
}

}  // namespace

void o_homing::sc_homing_fire(Vec2 target) {
  if (!spend_shot(target)) return;
  shake_with_shot();
  auto& missile = create<o_homing_missile>(muzzle(muzzle_distance));
  missile.play_launch();
  // Launched before it locks on, and flying straight at the tap until it is armed, even when it
  // already has a target.
  missile.launch(missile.direction_to(target), launch_speed(muzzle_speed));
  missile.sc_acquire_initial(target);
}

void o_homing_missile::sc_homing_init() {
  arming.set(arming_steps);
  pulse_end.set(pulse_steps);
}

void o_homing_missile::on_step() {
  flame.flicker();
  flame.burn(*this, target ? 1 : EngineFlame::cruising);
  o_projectiles::on_step();
}

void o_homing_missile::sc_homing_behavior() {
  if (!pulled) {
    if (step_count % 2 == 0) speed += boost;
    step_count %= s_missile_mark.frames;
    pulse_mark();
  }
  // Must be asked before let_go, which empties the handle and with it the knowledge that a target
  // was lost.
  if (target.lost()) speed = f(searching_speed);
  // Dropping prey that is being pulled clears its mark too, so it can be locked again if the hole
  // releases it.
  if (pulled || (target && target->pulled)) let_go();
  if (available && !pulled) hunt();
  else if (exists<o_black_hole>()) obey_black_hole();
  depth = position.y >= f(clear_of_launcher_y) ? depths::shot : depths::heat_missile;
}

void o_homing_missile::pulse_mark() {
  // Ten steps of 0.2 make 2, exactly the way from 1 to 3, so the mark reaches its limit as
  // flip_pulse turns it round.
  mark_scale = approach(mark_scale, mark_swells ? largest_mark : 1, pulse_rate);
}

void o_homing_missile::flip_pulse() {
  mark_swells = !mark_swells;
  pulse_end.set(pulse_steps);
}

void o_homing_missile::hunt() {
  // Null when the target is an enemy missile, for which the test of life is then skipped.
  const o_enemy* ship = target ? target->as<o_enemy>() : nullptr;
  if (target.lost() || (ship && ship->life <= 0)) return let_go();
  if (target) return sc_set_motion();
  speed = f(searching_speed);
  sc_find_enemy();
}

void o_homing_missile::sc_set_motion() {
  // The sine turns it the shorter way round without any wrapping of angles, and eases off as it
  // lines up: 90 degrees off turns it by 5.8 a step, 30 degrees by 2.9.
  angle += turn_rate * sin_degrees(direction_to(target->position) - 90 - angle);
  direction = angle + 90;
  speed = launch_speed(chasing_speed);
}

void o_homing_missile::sc_acquire_initial(Vec2 tapped) {
  o_enemy* alien = nearest<o_enemy>(tapped);
  if (!alien) return;
  // Both candidates are the nearest to the tap, but comes_first compares their distances from this
  // missile.
  if (auto* missile = nearest<o_hostile_projectiles>(tapped); comes_first(missile, alien)) {
    if (missile->free_to_lock()) sc_acquire(*missile);
  } else if (can_be_locked(*alien, 0)) {
    sc_acquire(*alien);
  }
}

// The nearest enemy missile if no ship is nearer; otherwise the oldest ship that is free.
void o_homing_missile::sc_find_enemy() {
  if (auto* missile = nearest<o_hostile_projectiles>(position);
      comes_first(missile, nearest<o_enemy>(position))) {
    // If another missile already holds the nearer enemy missile, nothing is locked on this step;
    // no ship is tried instead.
    if (missile->free_to_lock()) sc_acquire(*missile);
  } else if (auto* alien =
                 first<o_enemy>([](const o_enemy& one) { return can_be_locked(one, search_overhang); })) {
    sc_acquire(*alien);
  }
}

bool o_homing_missile::comes_first(const Hostile* missile, const Hostile* alien) const {
  return missile && (!alien || box_distance(*missile) < box_distance(*alien));
}

void o_homing_missile::sc_acquire(Hostile& prey) {
  // Callers check free_to_lock first, since this overwrites whatever mark the prey carries.
  target = prey;
  prey.is_target = this;
  sc_sound(*random().pick({&sd_homing_lock_1, &sd_homing_lock_2, &sd_homing_lock_3}));
}

void o_homing_missile::let_go() {
  // The mark is cleared only if it is this missile's own, so that another missile's lock survives.
  if (target && target->is_target.is(*this)) target->is_target = nullptr;
  target = nullptr;
}

void o_homing_missile::sc_homing_damage(o_enemy& alien) {
  // Ships other than the target are passed through unharmed, because strike is not even called for
  // them.
  if (!target.is(alien) || !strike(alien)) return;
  shake(f(4.5), 8);
  explode();
}

void o_homing_missile::on_outside_room() {
  // A missile with a target may leave the room and curve back; without one it would fly on for
  // nothing.
  if (!target) destroy();
}

void o_homing_missile::on_destroy() {
  // Destruction also follows from leaving the room or being swallowed, and neither may split it.
  // Barring fragments keeps the splitting from going on without end.
  if (inside_room() && !fragment && !sucked) split();
}

void o_homing_missile::split() {
  const Upgrade& upgrade = progress().upgrades[BoosterType::booster_homing];
  if (upgrade.bonus <= 0) return;
  for (int made = 0; made < upgrade_steps(upgrade.level); ++made) {
    auto& small = create<o_homing_missile>(position);
    small.fragment = true;
    small.scale = f(fragment_scale);
    // Each turn is drawn independently, so two fragments can set off the same way. They get no
    // first lock and must find their own prey once armed.
    small.launch(direction + random().pick(fragment_turns), f(fragment_speed));
  }
}

void o_homing_missile::draw(Painter& painter) const {
  FriendlyMissile::draw(painter);
  if (!target || target->pulled) return;
  painter.line(position, target->position, {.width = f(2), .colour = lock_red});
  painter.sprite(s_missile_mark, target->position,
                 {.frame = static_cast<double>(step_count), .scale = f(mark_scale)});
}

}  // namespace tessaryn
