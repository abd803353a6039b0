/*
 * Hands the turn from a settled panel to the next, and leaves the story on a press or once the
 * finished page has had its time.
 */
#include "screens/story/story_parent.h"

#include "screens/story/story_panel.h"
#include "shell/transitions.h"

namespace tessaryn {
namespace {

constexpr double veil_alpha = 0.9;
constexpr double veil_lift_rate = 0.02;
constexpr int page_steps = 150;

void leave_story(const Instance& asker) {
  if (!asker.exists<Transition>()) asker.create<o_transition_out>({});
}

}  // namespace

void o_story_parent::sc_turn_increase(int n) {
  // Only the panel in play can pass the turn, so a repeated report skips nobody.
  if (turn != n) return;
  ++turn;
  for (StoryPanel& panel : all<StoryPanel>()) {
    if (panel.index() == turn) panel.take_turn();
  }
}

void o_story_parent::on_create() {
  depth = story_depths::veil;
  opacity = veil_alpha;
}

void o_story_parent::on_press_anywhere() { leave_story(*this); }

void o_story_parent::on_step() {
  // From 0.9 at 0.02 a step the veil is gone in 45 steps, well within the page's 150.
  if (exists<o_story_skip>()) opacity = approach(opacity, 0, veil_lift_rate);
}

void o_story_parent::draw(Painter& painter) const {
  painter.rectangle(Rect::at({}, room_size()), colours::black, opacity);
}

void o_story_skip::on_create() { page_seen.set(page_steps); }

void o_story_skip::move_on() { leave_story(*this); }

}  // namespace tessaryn
