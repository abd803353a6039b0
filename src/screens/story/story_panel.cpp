/*
 * Runs a panel through its stages: take_turn starts the flight in, on_step carries it along, the
 * hold alarm sends it back, and settling passes on the turn. The family supplies the motion, while
 * the distances measured here decide when the panel is home.
 */
#include "screens/story/story_panel.h"

#include "assets/fonts.h"
#include "engine/enum_array.h"
#include "shell/transitions.h"

namespace tessaryn {
namespace {

constexpr double characters_per_step = 0.4;
constexpr Colour caption_colour{255, 222, 51};
constexpr Colour plate_colour{11, 16, 36};
constexpr Vec2 plate_padding{20, 12};
constexpr double plate_rim = 3;
constexpr double plate_outline = 8;

constexpr EnumArray<Edge, Vec2, total_edges> toward{{Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}, Vec2{0, 1}}};

}  // namespace

// Saves position and scale before either changes, so it must run while the panel still has its
// page layout.
void StoryPanel::wait_outside(Vec2 picture_size) {
  starting_pos = position;
  placed_scale = scale;
  depth = story_depths::playing_panel;
  animation_speed = 0;

  const Rect area = screen_area();
  // For an area 1000 wide, a picture 400 wide and entry left, x lies 700 left of the centre. The
  // other axis keeps its page value.
  const Vec2 outside = area.centre() + toward[script.entry] * (area.size() + picture_size) / 2;
  if (toward[script.entry].x != 0) position.x = outside.x;
  else position.y = outside.y;
}

double StoryPanel::lead_over(Vec2 point, Edge side) const {
  const Vec2 lead = (position - point) * toward[side];
  return lead.x + lead.y;
}

bool StoryPanel::reached_centre() const {
  return at_most(lead_over(screen_area().centre(), script.entry), 0);
}

bool StoryPanel::follow_back_key() {
  if (index() != 1 || exists<Transition, o_story_skip>() || !input().take(Key::back)) return false;
  sc_sound(sd_button_click);
  create<o_transition_previous>({});
  return true;
}

void StoryPanel::on_step() {
  // These tests are not alternatives: a panel that arrives begins typing in the same step.
  if (stage_ == Stage::flying_in && !fly_in()) arrive();
  if (stage_ == Stage::holding) {
    characters_shown = approach(characters_shown, script.caption.size(), characters_per_step);
  }
  if (stage_ == Stage::flying_back) {
    // The lead starts negative at the centre and rises to zero at the page place; settle then
    // removes any overshoot.
    if (at_least(lead_over(starting_pos, script.entry), 0)) settle();
    else fly_back();
  }
}

void StoryPanel::arrive() {
  // Returning here leaves the stage at flying_in, so the test is repeated on the next step.
  if (script.arrives_only && !above(lead_over(screen_area().centre(), *script.arrives_only), 0)) return;
  stage_ = Stage::holding;
  speed = 0;
  hold_end.set(script.hold);
}

void StoryPanel::end_hold() {
  stage_ = Stage::flying_back;
  start_back();
}

void StoryPanel::settle() {
  stage_ = Stage::settled;
  position = starting_pos;
  speed = 0;
  depth = story_depths::settled_panel;
  on_settled();
  if (auto* story = first<o_story_parent>()) story->sc_turn_increase(index());
  if (index() == panels_per_story) create<o_story_skip>({});
}

void StoryPanel::draw(Painter& painter) const {
  draw_self(painter);
  if (stage_ == Stage::holding && !script.caption.empty()) draw_caption(painter);
}

// The plate is no part of the picture, which would show it empty on the finished page.
void StoryPanel::draw_caption(Painter& painter) const {
  const double size = caption_scale();
  const Vec2 corner = position + script.caption_offset * size;
  // Measured on the whole caption, so the plate keeps its size during typing.
  const Vec2 extent = text_bounds(f_story_ipad, script.caption, align::top_left).size();
  const Rect plate = Rect::at(corner - plate_padding * size, (extent + plate_padding * 2) * size);
  painter.rectangle(plate.grown(plate_outline * size), plate_colour);
  painter.rectangle(plate.grown(plate_rim * size), caption_colour);
  painter.rectangle(plate, plate_colour);

  // Repeated additions of 0.4 can end just under a whole number, which the cast would cut to one
  // character fewer.
  const auto typed = static_cast<std::size_t>(characters_shown + tolerance);
  painter.text(f_story_ipad, script.caption.substr(0, typed), corner,
               {.scale = size, .colour = caption_colour});
}

}  // namespace tessaryn
