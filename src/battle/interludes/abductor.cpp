/*
 * Plays the abduction as a chain of three objects: the saucer creates the beam, and the beam
 * creates the cow. A hit stops the saucer, sets it wobbling and frees the cow at once. The beam
 * notices the hit through hit(), fades out, and only then sends the saucer away along a path whose
 * end destroys it.
 */
#include "battle/interludes/abductor.h"

#include "assets/sprites/interludes.h"
#include "battle/interludes/tractor.h"

namespace tessaryn {
namespace {

constexpr double cruising_speed = 2;
constexpr double fleeing_speed = 6;
constexpr int first_wobble_steps = 19;
constexpr int wobble_steps = 21;

constexpr double beam_fade_rate = 0.02;
constexpr double beam_shrink_rate = 0.005;
constexpr double dimmest_pulse = 0.5;
constexpr double cow_below_saucer = 174;

constexpr double first_lift_speed = 0.1;
constexpr double bob_speed = 1.4;
constexpr int bob_down_steps = 30;
constexpr int bob_up_steps = 29;
constexpr double release_speed = 2;
constexpr double falling_speed = 4;

// A stagger, and away over the top of the room.
const Path p_abductor_left({{0, 0}, {70, 40}, {40, 100}, {-130, 40}, {-380, -300}, {-520, -820}});
const Path p_abductor_right({{0, 0}, {-70, 40}, {-40, 100}, {130, 40}, {380, -300}, {520, -820}});

}  // namespace

o_abductor::o_abductor() : Actor(s_abductor, depths::interlude) {}

void o_abductor::on_create() {
  Actor::on_create();
  create<o_beam>(position, *this);
  set_out(f(cruising_speed));
}

void o_abductor::on_step() {
  if (!paused()) angle -= f(turn);
}

void o_abductor::take_hit() {
  speed = 0;
  const auto* tractor = nearest<o_tractor>(position);
  // It tips clockwise when the nearest tractor is to its left, and the other way when the tractor
  // is to its right or there is none. The value must not be 0, since hit() reads it.
  turn = tractor && tractor->position.x < position.x ? 1 : -1;
  wobble.set(first_wobble_steps);
  for (o_cow_abducted& cow : all<o_cow_abducted>()) cow.rescue();
}

void o_abductor::wobble_back() {
  turn = -turn;
  wobble.set(wobble_steps);
}

void o_abductor::flee() {
  follow(random().coin() ? p_abductor_left : p_abductor_right, {.speed = f(fleeing_speed), .scale = f(1)});
}

o_beam::o_beam(o_abductor& owner) : Actor(s_beam, depths::interlude + 1), saucer(owner) {}

void o_beam::on_create() {
  Actor::on_create();
  create<o_cow_abducted>(position + f(0, cow_below_saucer), *this);
}

void o_beam::on_step() {
  position = saucer->position;
  angle = saucer->angle;

  // A pause must not let it fade out and send the saucer off.
  if (paused()) fade = false;
  // From full opacity down to 0.5 takes 25 steps, in which the scale falls by 0.125 where f leaves
  // numbers unchanged.
  opacity = approach(opacity, fade ? 0 : 1, beam_fade_rate);
  scale = approach(scale.x, fade ? 0 : f(1), f(beam_shrink_rate));
  // Before a hit the fade turns back at 0.5, so opacity never gets to 0. After a hit that turn is
  // barred: a rising beam first reaches 1, then fades right out.
  if (opacity == 1) fade = true;
  else if (at_most(opacity, dimmest_pulse) && !saucer->hit()) fade = false;

  if (opacity > 0) return;
  saucer->flee();
  destroy();
}

o_cow_abducted::o_cow_abducted(o_beam& holder) : Actor(s_cow_abducted, depths::interlude), beam(holder) {}

void o_cow_abducted::on_create() {
  Actor::on_create();
  face_right(position.x > 0);
  // Slow as it is, this lift must point upward: bob reads the direction from the sign of the
  // velocity, and so starts with a downward swing.
  set_velocity(f(0, -first_lift_speed));
  bob_turn.set(bob_down_steps);
}

void o_cow_abducted::bob() {
  const bool was_rising = velocity().y < 0;
  set_velocity(f(0, was_rising ? bob_speed : -bob_speed));
  bob_turn.set(was_rising ? bob_down_steps : bob_up_steps);
}

void o_cow_abducted::rescue() {
  rescued = true;
  // Left running, the alarm would call bob in mid-fall and send the cow up again.
  bob_turn.stop();
  // Holds only until the next unpaused step, which raises the fall to 4.
  set_velocity(f(0, release_speed));
}

void o_cow_abducted::on_step() {
  if (!rescued) {
    // Only x follows the beam; the height belongs to the bobbing.
    position.x = beam->position.x;
  } else if (!paused()) {
    set_velocity(f(0, falling_speed));
    depth = depths::cow;
    if (box().top > room_size().y) destroy();
  }
}

void o_cow_abducted::on_overlaps() {
  for_each_touching<o_tractor>([&](o_tractor& tractor) {
    // The falling cow gives way to an o_cow at the same spot, tied to the tractor that caught it.
    create<o_cow>(position, tractor);
    destroy();
  });
}

}  // namespace tessaryn
