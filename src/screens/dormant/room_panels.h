// A second family of story panels, which no room holds. They place themselves against the room, ignore the
// layout's factor and fly at a fixed speed; the first opens with a tune and the last ends the music.
#pragma once

#include "screens/story/story_panel.h"

namespace tessaryn {

class RoomPanel : public StoryPanel {
 public:
  struct Flight {
    double growth;                         // a step, on the way in
    double shrink;                         // a step, on the way back
    std::optional<double> settle_scale{};  // else the placed one
  };

  RoomPanel(const PanelScript& its_script, Flight its_flight, const Sound* its_opening = nullptr)
      : StoryPanel(its_script), flight(its_flight), opening(its_opening) {}

 private:
  void sc_story_init() { wait_outside(size()); }

  Rect screen_area() const override { return Rect::at({}, room_size()); }
  double caption_scale() const override { return 1; }
  bool fly_in() override;
  void fly_back() override;
  void on_settled() override;

  void on_create() override;
  void on_step() override;

  const Flight flight;
  const Sound* opening;
};

struct o_story1_1 : RoomPanel {
  o_story1_1();
};
struct o_story1_2 : RoomPanel {
  o_story1_2();
};
struct o_story1_3 : RoomPanel {
  o_story1_3();
};
struct o_story1_4 : RoomPanel {
  o_story1_4();
};
struct o_story1_5 : RoomPanel {
  o_story1_5();
};
struct o_story2_1 : RoomPanel {
  o_story2_1();
};
struct o_story2_2 : RoomPanel {
  o_story2_2();
};
struct o_story2_3 : RoomPanel {
  o_story2_3();
};
struct o_story2_4 : RoomPanel {
  o_story2_4();
};
struct o_story2_5 : RoomPanel {
  o_story2_5();
};

}  // namespace tessaryn
