/*
 * Defines ten story panels, five to a story, and how they fly. Each constructor supplies a script,
 * the scale changes for its flight and, for the first of a story, a tune. A panel waits outside
 * the room, flies to the centre while it grows, settles at its place, and shrinks if it is sent
 * back.
 */
#include "screens/dormant/room_panels.h"

#include "assets/sprites/story1.h"
#include "assets/sprites/story2.h"
#include "screens/story/captions.h"

namespace tessaryn {
namespace {

constexpr double flight_speed = 10;
constexpr double upright_return_speed = 8;
constexpr double music_fade_ms = 700;

// Three captions are set differently in this family.
constexpr std::string_view launch =
    "In 2086, Earth sent a#small, cheery rover to look#for signs of life on Mars.";
constexpr std::string_view contact =
    " Earth cheered. Life on Mars!#And look, it was waving#   both fists in welcome!";
constexpr std::string_view defence = "Standing in their way:#three tiny bases... and you.";

}  // namespace

// The flight's numbers are growth, shrink and an optional settling scale, which only panels two to
// four of this story give.
o_story1_1::o_story1_1()
    : RoomPanel({&s_story1_1, 1, Edge::left, 300, launch, {-460, -218}}, {0.0072, 0.022}, &sd_story1_intro) {}
o_story1_2::o_story1_2()
    : RoomPanel({&s_story1_2, 2, Edge::right, 300, captions::flower, {-269, 79}}, {0.007, 0.018, 0.6}) {}
o_story1_3::o_story1_3()
    : RoomPanel({&s_story1_3, 3, Edge::left, 300, captions::landing, {-198, 153}}, {0.012, 0.02, 0.7}) {}
o_story1_4::o_story1_4()
    : RoomPanel({&s_story1_4, 4, Edge::below, 300, contact, {82, 92}, Edge::right}, {0.013, 0.025, 0.7}) {}
o_story1_5::o_story1_5() : RoomPanel({&s_story1_5, 5, Edge::below, 180, {}, {}, Edge::left}, {0.01, 0.02}) {}

o_story2_1::o_story2_1()
    : RoomPanel({&s_story2_1, 1, Edge::left, 240, captions::speech, {-252, -205}}, {0.01, 0.02},
                &sd_story2_intro) {}
o_story2_2::o_story2_2()
    : RoomPanel({&s_story2_2, 2, Edge::above, 240, captions::draft, {-70, -220}, Edge::right},
                {0.013, 0.025}) {}
o_story2_3::o_story2_3()
    : RoomPanel({&s_story2_3, 3, Edge::right, 360, captions::plan, {-313, 103}}, {0.01, 0.022}) {}
o_story2_4::o_story2_4()
    : RoomPanel({&s_story2_4, 4, Edge::left, 360, captions::fleet, {36, -227}}, {0.01, 0.02}) {}
o_story2_5::o_story2_5()
    : RoomPanel({&s_story2_5, 5, Edge::right, 240, defence, {-378, 148}}, {0.007, 0.025}) {}

void RoomPanel::on_create() {
  sc_story_init();
  // The first panel starts by itself; the others are left waiting outside the room.
  if (index() == 1) take_turn();
  if (opening) audio().sc_music(*opening, Repeat::once);
}

void RoomPanel::on_step() {
  // The music fades here because a story left by the back key may never reach its last panel. The
  // base step still runs afterwards.
  if (follow_back_key()) {
    frame = 1;
    audio().fade_music(0, music_fade_ms);
  }
  StoryPanel::on_step();
}

bool RoomPanel::fly_in() {
  // False tells the caller that the flight is over. The scale is not clamped, so its value on
  // arrival depends on the number of steps: at a growth of 0.01, 60 steps add 0.6.
  if (reached_centre()) return false;
  head_for(room_centre(), flight_speed);
  scale += flight.growth;
  return true;
}

void RoomPanel::fly_back() {
  // Panels that entered from above or below return at 8, the others at 10, although all fly in at
  // 10.
  const bool upright = script.entry == Edge::above || script.entry == Edge::below;
  head_for(starting_pos, upright ? upright_return_speed : flight_speed);
  scale -= flight.shrink;
}

void RoomPanel::on_settled() {
  // This replaces whatever scale the flight built up, so a settled panel does not depend on the
  // distance it flew: o_story1_2 ends at 0.6, o_story1_1 at its placed scale.
  scale = flight.settle_scale ? Scale{*flight.settle_scale} : placed_scale;
  if (index() == panels_per_story) audio().fade_music(0, music_fade_ms);
}

}  // namespace tessaryn
