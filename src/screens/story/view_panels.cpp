/*
 * Sets up the ten story panels and gives them their motion: straight flight at constant speed,
 * growing on the way in and shrinking on the way back. take_turn sets the course in, and fly_in
 * then only grows the picture, so its scale decides when the flight is over.
 */
#include "screens/story/view_panels.h"

#include "assets/sprites/story1.h"
#include "assets/sprites/story2.h"
#include "screens/story/captions.h"

namespace tessaryn {
namespace {

constexpr double start_scale = 0.1;
constexpr int flight_steps = 30;
constexpr int shrink_steps = 20;

}  // namespace

o_story1_1_ipad::o_story1_1_ipad()
    : ViewPanel({&s_story1_1, 1, Edge::left, 270, captions::launch, {-592, -312}}) {}
o_story1_2_ipad::o_story1_2_ipad()
    : ViewPanel({&s_story1_2, 2, Edge::right, 270, captions::flower, {-452, 138}}) {}
o_story1_3_ipad::o_story1_3_ipad()
    : ViewPanel({&s_story1_3, 3, Edge::left, 250, captions::landing, {-255, 227}}) {}
o_story1_4_ipad::o_story1_4_ipad()
    : ViewPanel({&s_story1_4, 4, Edge::below, 250, captions::contact, {141, 144}, Edge::right}) {}
o_story1_5_ipad::o_story1_5_ipad() : ViewPanel({&s_story1_5, 5, Edge::below, 120}) {}

o_story2_1_ipad::o_story2_1_ipad()
    : ViewPanel({&s_story2_1, 1, Edge::left, 150, captions::speech, {-362, -285}}) {}
o_story2_2_ipad::o_story2_2_ipad()
    : ViewPanel({&s_story2_2, 2, Edge::above, 150, captions::draft, {-120, -310}}) {}
o_story2_3_ipad::o_story2_3_ipad()
    : ViewPanel({&s_story2_3, 3, Edge::right, 270, captions::plan, {-495, 150}}) {}
o_story2_4_ipad::o_story2_4_ipad()
    : ViewPanel({&s_story2_4, 4, Edge::left, 270, captions::fleet, {58, -305}}) {}
o_story2_5_ipad::o_story2_5_ipad()
    : ViewPanel({&s_story2_5, 5, Edge::right, 190, captions::defence, {-595, -329}}) {}

void ViewPanel::sc_story_init_ipad() {
  // Must come before the scale is reduced, or the panel would take the tiny scale for its page
  // scale.
  wait_outside(f(sprite->size()));
  scale = f(start_scale);
}

void ViewPanel::on_create() {
  sc_story_init_ipad();
  // Later panels are woken by the one before them; the first has none, so it starts itself.
  if (index() == 1) take_turn();
}

void ViewPanel::take_turn() {
  StoryPanel::take_turn();
  const Vec2 centre = screen_area().centre();
  head_for(centre, distance(position, centre) / flight_steps);
}

void ViewPanel::on_step() {
  // follow_back_key refuses panels other than the first, so the key works only until panel 1
  // settles.
  if (stage() != Stage::settled) follow_back_key();
  StoryPanel::on_step();
}

bool ViewPanel::fly_in() {
  if (at_least(scale.x, f(1))) return false;
  // The step is 0.9 / 30 = 0.03 of full size, matching the 30 steps of flight.
  scale = approach(scale.x, f(1), f(1 - start_scale) / flight_steps);
  return true;
}

void ViewPanel::fly_back() {
  const double return_speed = distance(screen_area().centre(), starting_pos) / flight_steps;
  head_for(starting_pos, return_speed);
  shrink();
}

void ViewPanel::shrink() {
  // Shrinking takes 20 steps and the flight 30, so the page scale is reached before landing;
  // settle does not set it.
  scale = approach(scale.x, placed_scale.x, (f(1) - placed_scale.x) / shrink_steps);
}

}  // namespace tessaryn
