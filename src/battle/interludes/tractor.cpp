#include "battle/interludes/tractor.h"

#include "aliens/explosions.h"
#include "assets/sprites/interludes.h"

namespace tessaryn {
namespace {

constexpr double driving_speed = 5;
constexpr Vec2 trailer_seat{204, 24};
constexpr double cow_exit_margin = 146;
constexpr double empty_exit_margin = 400;  // for a tractor that has missed its cow

constexpr double firing_range = 1200;
constexpr double firing_frame = 6;
constexpr double last_aiming_frame = 5;
constexpr Vec2 muzzle{-68, -119};

constexpr double shell_speed = 40;
// Over the saucer: where the shell is aimed as it leaves a gun facing left or right, and where it homes.
constexpr double aim_facing_left = 20;
constexpr double aim_facing_right = 10;
constexpr double homing_height = 10;
constexpr double pointing_height = 40;
constexpr double shell_reach = 5;
constexpr double blast_scale = 0.3;

constexpr Form o_driver_shoot{"o_driver_shoot", &s_driver_shoot};

}  // namespace

o_tractor::o_tractor() : Actor(s_tractor, depths::tractor) {}

void o_tractor::on_create() {
  Actor::on_create();
  set_out(f(driving_speed));
  face_right(velocity().x > 0);
  create<o_driver>(position, *this);
}

void o_tractor::on_step() {
  if (beyond_far_edge(f(empty_exit_margin))) destroy();
}

void Passenger::on_create() {
  Actor::on_create();
  scale = tractor->scale;
}

void Passenger::on_step() {
  if (tractor) position = tractor->transform()(seat);
  else destroy();
}

o_driver::o_driver(o_tractor& ride) : Passenger(s_driver, depths::tractor - 1, ride, {}) {}

void o_driver::on_step() {
  Passenger::on_step();
  o_abductor* saucer = nearest<o_abductor>(position);
  if (paused() || !saucer) return;

  if (doing == Doing::driving && distance(position, saucer->position) <= f(firing_range)) {
    doing = Doing::aiming;
    change_into(o_driver_shoot);
  } else if (doing == Doing::aiming && at_least(frame, firing_frame)) {
    doing = Doing::recoiling;
    fire_at(*saucer);
  }
}

void o_driver::fire_at(o_abductor& saucer) {
  create<o_shell>(transform()(muzzle), saucer, f(mirrored() ? aim_facing_right : aim_facing_left));
  sc_sound(sd_explosion_3);
}

// He lowers the gun by the frames that raised it.
void o_driver::on_animation_end() {
  if (doing == Doing::recoiling) {
    doing = Doing::lowering;
    frame = last_aiming_frame;
    animation_speed = -animation_speed;
  } else if (doing == Doing::lowering) {
    doing = Doing::done;
    change_back();
    frame = 0;
    animation_speed = -animation_speed;
  }
}

o_shell::o_shell(o_abductor& target, double aim_height)
    : Actor(s_shell, depths::cow - 1), saucer(target), first_aim(aim_height) {
  animation_speed = 1;
}

// It keeps its full size in every layout.
void o_shell::on_create() { steer(first_aim); }

void o_shell::on_step() {
  if (!paused()) steer(f(homing_height));
}

void o_shell::steer(double aim_height) {
  const Vec2 mark = saucer->position - Vec2{0, aim_height};
  // The last stride is cut short, or the shell could leap to and fro over its mark.
  head_for(mark, std::min(f(shell_speed), distance(position, mark)));
  angle = direction_to(saucer->position + f(0, -pointing_height));
}

void o_shell::on_overlaps() {
  if (box_distance(saucer->position) > f(shell_reach)) return;
  o_explosion& blast = create<o_explosion>(position);
  blast.scale = f(blast_scale);
  blast.depth = depth;
  saucer->take_hit();
  destroy();
}

o_cow::o_cow(o_tractor& ride) : Passenger(s_cow, depths::cow, ride, trailer_seat) {}

void o_cow::on_step() {
  Passenger::on_step();
  if (!beyond_far_edge(f(cow_exit_margin))) return;
  destroy_all<Passenger>();
  destroy_all<o_tractor>();
}

}  // namespace tessaryn
