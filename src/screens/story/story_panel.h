// One picture of a story. It waits outside the screen for its turn, flies to the centre, rests there while
// its caption is typed, and flies to its place on the page. How it flies is up to its family.
#pragma once

#include <optional>
#include <string_view>

#include "screens/story/story_parent.h"

namespace tessaryn {

enum class Edge { left, right, above, below };
inline constexpr int total_edges = static_cast<int>(Edge::below) + 1;

struct PanelScript {
  const Sprite* picture;
  int index;   // counted from 1
  Edge entry;  // its place on the page lies on this side of the centre too
  int hold;    // steps at the centre
  std::string_view caption{};
  Vec2 caption_offset{};
  std::optional<Edge> arrives_only{};  // once it is on this side of the centre
};

class StoryPanel : public GameObject {
 public:
  enum class Stage { waiting, flying_in, holding, flying_back, settled };

  explicit StoryPanel(const PanelScript& its_script) : GameObject(its_script.picture), script(its_script) {}

  int index() const { return script.index; }
  Stage stage() const { return stage_; }
  virtual void take_turn() { stage_ = Stage::flying_in; }

 protected:
  // Where the panel is shown, and how large its caption is.
  virtual Rect screen_area() const = 0;
  virtual double caption_scale() const = 0;
  // One step of the way in; false when none is left.
  virtual bool fly_in() = 0;
  virtual void start_back() {}
  virtual void fly_back() = 0;
  virtual void on_settled() {}

  // Notes the place on the page, and goes to wait where a picture of that size is just out of sight.
  void wait_outside(Vec2 picture_size);
  bool reached_centre() const;
  // True when the back key has just sent the player one screen back.
  bool follow_back_key();

  void on_step() override;

  const PanelScript script;
  Vec2 starting_pos;
  Scale placed_scale;

 private:
  // How far the panel is beyond `point`, toward `side`.
  double lead_over(Vec2 point, Edge side) const;
  void arrive();
  void end_hold();
  void settle();
  void draw(Painter& painter) const override;
  void draw_caption(Painter& painter) const;

  Stage stage_ = Stage::waiting;
  double characters_shown = 0;
  Alarm hold_end{this, [this] { end_hold(); }};
};

}  // namespace tessaryn
