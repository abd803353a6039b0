/*
 * Moves the two robots by Swing counters: a step advances a limb's counter, and its reach, 0 to
 * 19, is multiplied into an angle or a shift. The first robot's two parts count separately with
 * equal holds and rests, so they match only if they start together. The second robot's arm also
 * poses the rod, which reads its own angle to tell when it touches the sign.
 */
#include "shop/robots.h"

#include "assets/sprites/prelevel.h"
#include "shop/prelevel_buttons.h"
#include "shop/prelevel_screen.h"
#include "shop/shop_panel.h"
#include "shop/style.h"

namespace tessaryn {
namespace {

// With strokes of 19 steps, one round takes 19 + 120 + 19 + 200 = 358 steps.
constexpr int work_steps = 120;
constexpr int rest_steps = 200;
constexpr int spark_interval = 12;
constexpr double effect_speed = 0.5;

// For each step of a stroke.
constexpr double steadying_turn = 0.35;
constexpr Vec2 steadying_shift{-0.02, -1};
constexpr double torch_turn = -2;
constexpr double hammer_turn = 1.2;
constexpr double carrying_turn = -0.5;
constexpr double rod_turn = -1;

constexpr Vec2 torch_tip{200, 188};
constexpr Vec2 wrist{46, -200};
constexpr Vec2 rod_tip{130, -244};

}  // namespace

void RobotPart::on_create() {
  scale = f(1);
  depth = shop_style::robot_depth;
}

o_robot_right_arm_ipad::o_robot_right_arm_ipad()
    : RobotPart(&s_robot_right_arm_ipad), repair(work_steps, rest_steps) {}

void o_robot_right_arm_ipad::on_step() {
  const int before = repair.reach();
  repair.step();
  angle = f(steadying_turn) * repair.reach();
  // Only the change in reach is added, because position also holds the place the arm was given.
  // The stroke back takes off what the stroke out added.
  position += f(steadying_shift) * (repair.reach() - before);
  // Held steps 0, 12 and so on up to 108 give ten sparks a hold.
  if (repair.holding() && repair.steps_held() % spark_interval == 0) {
    create<o_spark>(first<o_robot_left_hand_ipad>()->position + f(torch_tip));
  }
}

void o_robot_right_arm_ipad::draw(Painter& painter) const {
  draw_self(painter);
  // The hand is drawn without an angle, so it stays upright while its joint swings with the arm,
  // from (86, 86) at angle 0.
  const Vec2 elbow = f(86, 86) * cos_degrees(angle) + f(97, -97) * sin_degrees(angle);
  painter.sprite(s_robot_right_hand_ipad, position + elbow, {.scale = scale});
}

o_robot_left_hand_ipad::o_robot_left_hand_ipad()
    : RobotPart(&s_robot_left_hand_ipad), repair(work_steps, rest_steps) {}

void o_robot_left_hand_ipad::on_step() {
  const bool was_welding = welding();
  repair.step();
  angle = torch_turn * repair.reach();
  if (welding()) {
    tesla_effect += effect_speed;
    if (!exists<o_shop_panel_ipad>()) audio().keep_playing(sd_robot_loop);
  } else if (was_welding) {
    // Reached only on the step that ends the hold, not throughout the rest.
    audio().stop(sd_robot_loop);
  }
}

void o_robot_left_hand_ipad::draw(Painter& painter) const {
  draw_self(painter);
  if (!welding()) return;
  const Vec2 hoist = f(layout().wide() ? 1569 : 980, 196);
  painter.sprite(s_tesla_prelevel, hoist, {.frame = tesla_effect, .scale = scale});
}

void o_spark::on_create() {
  sprite = &s_spark;
  animation_speed = effect_speed;
  scale = f(1);
  depth = shop_style::light_depth;
  clockwise = random().coin();
}

void o_spark::on_step() {
  angle += f(random().pick({2.0, 2.2})) * (clockwise ? -1 : 1);
  // From an opacity of 1, a spark lasts about 50 steps during the weld and about 34 after it.
  opacity -= first<o_robot_left_hand_ipad>()->welding() ? 0.02 : 0.03;
  if (at_most(opacity, 0)) destroy();
}

o_robot_two_hand_ipad::o_robot_two_hand_ipad() : RobotPart(&s_robot_two_hand_ipad) {}

void o_robot_two_hand_ipad::on_step() {
  swing.step();
  angle = f(hammer_turn) * swing.reach();
}

o_robot_two_arm_ipad::o_robot_two_arm_ipad() : RobotPart(&s_robot_two_arm_ipad) {}

void o_robot_two_arm_ipad::on_create() {
  RobotPart::on_create();
  // Poses the rod at once, so the rod has to be created before the arm.
  pose();
}

void o_robot_two_arm_ipad::on_step() {
  swing.step();
  pose();
}

void o_robot_two_arm_ipad::pose() {
  angle = f(carrying_turn) * swing.reach();
  o_robot_two_tool_ipad& rod = *first<o_robot_two_tool_ipad>();
  rod.angle = f(rod_turn) * swing.reach();
  // Needs the angle set above, as the rod hangs from the turned wrist.
  rod.position = position + rotated(f(wrist), angle);
}

o_robot_two_tool_ipad::o_robot_two_tool_ipad() : RobotPart(&s_robot_two_tool_ipad) {}

void o_robot_two_tool_ipad::on_create() {
  RobotPart::on_create();
  depth = shop_style::light_depth;
  settling.set(settling_steps);
}

void o_robot_two_tool_ipad::on_step() {
  glow_frame = touches_sign() ? glow_frame + effect_speed : 0;
  o_prelevel_shop_ipad& sign = *first<o_prelevel_shop_ipad>();
  if (!touches_sign() || sign.blink) return;
  sign.blink = true;
  // The arm starts at reach 0, with the rod on the sign, so settling keeps that first contact
  // silent. The sign blinks all the same.
  if (!settling.running() && !exists<o_shop_panel_ipad>()) sc_sound(sd_laser_hit);
}

void o_robot_two_tool_ipad::draw(Painter& painter) const {
  draw_self(painter);
  if (!touches_sign()) return;
  painter.sprite(s_robot_two_effect_ipad, position + f(rod_tip),
                 {.frame = glow_frame, .scale = scale, .blend = Blend::add});
}

}  // namespace tessaryn
