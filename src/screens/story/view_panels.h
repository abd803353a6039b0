// The panels of the story rooms. They place themselves against view 0, scale with the layout, and all take
// half a second each way.
#pragma once

#include "screens/story/story_panel.h"

namespace tessaryn {

class ViewPanel : public StoryPanel {
 public:
  using StoryPanel::StoryPanel;

  void take_turn() override;

 private:
  void sc_story_init_ipad();
  void shrink();

  Rect screen_area() const override { return world().room().views[0].area; }
  double caption_scale() const override { return f(1); }
  bool fly_in() override;
  void start_back() override { shrink(); }
  void fly_back() override;

  void on_create() override;
  void on_step() override;
};

struct o_story1_1_ipad : ViewPanel {
  o_story1_1_ipad();
};
struct o_story1_2_ipad : ViewPanel {
  o_story1_2_ipad();
};
struct o_story1_3_ipad : ViewPanel {
  o_story1_3_ipad();
};
struct o_story1_4_ipad : ViewPanel {
  o_story1_4_ipad();
};
struct o_story1_5_ipad : ViewPanel {
  o_story1_5_ipad();
};
struct o_story2_1_ipad : ViewPanel {
  o_story2_1_ipad();
};
struct o_story2_2_ipad : ViewPanel {
  o_story2_2_ipad();
};
struct o_story2_3_ipad : ViewPanel {
  o_story2_3_ipad();
};
struct o_story2_4_ipad : ViewPanel {
  o_story2_4_ipad();
};
struct o_story2_5_ipad : ViewPanel {
  o_story2_5_ipad();
};

}  // namespace tessaryn
