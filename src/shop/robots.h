// The workshop's two robots, whose bodies are part of the backdrop. The first steadies a wreck and welds
// it; the second hammers, and now and then touches the Shop sign with a charging rod.
#pragma once

#include "shell/game_object.h"

namespace tessaryn {

// A limb's endless round: out, hold, back, rest. It counts whole steps, so its pose never drifts.
class Swing {
 public:
  Swing(int hold_steps, int rest_steps) : hold_(hold_steps), rest_(rest_steps) {}

  void step() { now_ = now_ % (stroke + hold_ + stroke + rest_) + 1; }
  // How many steps of the stroke the limb is away from home.
  int reach() const { return std::clamp(std::min(now_, stroke + hold_ + stroke - now_), 0, stroke); }
  // 0 on the first step of the hold.
  int steps_held() const { return now_ - stroke - 1; }
  bool holding() const { return steps_held() >= 0 && steps_held() < hold_; }

 private:
  static constexpr int stroke = 19;

  int hold_;
  int rest_;
  int now_ = 0;
};

class RobotPart : public GameObject {
 protected:
  using GameObject::GameObject;
  void on_create() override;
};

class o_robot_right_arm_ipad : public RobotPart {
 public:
  o_robot_right_arm_ipad();

 private:
  void on_step() override;
  void draw(Painter& painter) const override;

  Swing repair;
};

// The welding torch.
class o_robot_left_hand_ipad : public RobotPart {
 public:
  o_robot_left_hand_ipad();
  bool welding() const { return repair.holding(); }

 private:
  void on_step() override;
  void draw(Painter& painter) const override;

  Swing repair;
  double tesla_effect = 0;  // the arc's frame
};

class o_spark : public GameObject {
  void on_create() override;
  void on_step() override;

  bool clockwise = false;
};

// The hammer.
class o_robot_two_hand_ipad : public RobotPart {
 public:
  o_robot_two_hand_ipad();

 private:
  void on_step() override;

  Swing swing{100, 0};
};

// Carries the rod.
class o_robot_two_arm_ipad : public RobotPart {
 public:
  o_robot_two_arm_ipad();

 private:
  void on_create() override;
  void on_step() override;
  void pose();

  Swing swing{220, 15};
};

// The rod.
class o_robot_two_tool_ipad : public RobotPart {
 public:
  o_robot_two_tool_ipad();

 private:
  void on_create() override;
  void on_step() override;
  void draw(Painter& painter) const override;
  bool touches_sign() const { return angle == 0; }

  double glow_frame = 0;
  Alarm settling{this, [] {}};
};

}  // namespace tessaryn
