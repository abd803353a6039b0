/*
 * Two independent alarms drive the room. One runs a batch and sets itself again until the batches
 * are used up, while the other ends the wait at a fixed step, whether or not the batches are done.
 * The schedule for both is chosen on creation from the destination.
 */
#include "shell/loading.h"

#include "assets/fonts.h"
#include "assets/sprites/loading.h"
#include "assets/sprites/loading_room.h"
#include "shell/transitions.h"
#include "shell/warm_up.h"

namespace tessaryn {
namespace {

constexpr int first_batch_step = 5;
constexpr int batch_interval = 10;
constexpr int dot_interval = 6;
constexpr int most_dots = 3;
constexpr double running_pace = 0.5;
constexpr Vec2 alien_offset{-140, -100};
constexpr Vec2 soldier_offset{60, -180};

// `batches` is the number of parts the screen is split into, not the number still to run, so a
// schedule that starts at batch 2 of 5 runs three.
struct Schedule {
  int first_batch;
  int batches;
  int ready_step;
};

Schedule schedule_for(Screen destination, bool passed_logo) {
  if (destination == Screen::prelevel) return {0, 5, 60};
  if (destination == Screen::ufopedia) return {0, 3, 35};
  // The logo room has already run the batches before `logo_room_batches`, so the first visit to
  // the menu carries on from there.
  if (destination == Screen::main_menu && !passed_logo) return {logo_room_batches, main_menu_batches, 45};
  // Seven batches run at steps 5, 15 and so on to 65, which leaves ten steps before 75.
  return {0, 7, 75};
}

}  // namespace

void o_loading::on_create() {
  const Schedule schedule = schedule_for(game().next_room, game().passed_logo);
  batch = schedule.first_batch;
  batches = schedule.batches;
  next_batch.set(first_batch_step);
  warm_up_end.set(schedule.ready_step);
}

void o_loading::on_step() { ++steps; }

void o_loading::run_batch() {
  warm_up(game(), game().next_room, batch, batches);
  if (++batch < batches) next_batch.set(batch_interval);
}

void o_loading::finish() {
  ready = true;
  create<o_transition_out>(position);
}

void o_loading::draw(Painter& painter) const {
  painter.sprite(s_loading_scene, room_centre(), {.scale = f(1)});
  const Look running{.frame = steps * running_pace, .scale = f(1)};
  painter.sprite(s_alien_running, room_centre() + f(alien_offset), running);
  painter.sprite(s_soldier_running, room_centre() + f(soldier_offset), running);
  if (ready) return;

  // Steps 0 to 5 show one dot, 6 to 11 two, 12 to 17 three, and step 18 is back to one.
  const int dots = 1 + steps / dot_interval % most_dots;
  painter.text(f_prelevel_main_ipad, "Loading" + std::string(dots, '.'), room_centre(),
               {.align = align::centre, .scale = f(1)});
}

}  // namespace tessaryn
