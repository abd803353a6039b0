#include "aliens/ice.h"

namespace tessaryn {
namespace {

constexpr int stage_steps = 150;
constexpr double fade_rate = 0.1;
constexpr double sparkle_speed = 0.5;
constexpr double tap_jolt = 2;

// The first stage stands this far below the base's origin, and each later one below the one before.
constexpr Vec2 first_drop{0, 70};
constexpr Vec2 second_drop{0, 16};
constexpr Vec2 third_drop{0, 10};

}  // namespace

void freeze_over(o_base& base) {
  // Between two stages a base has two pieces, and one left standing would thaw it under the new ice.
  for (o_ice& ice : base.all<o_ice>()) {
    if (ice.base.is(base)) ice.destroy();
  }
  base.freeze = true;
  base.create<o_ice_solid>(base.position + base.f(first_drop), base);
}

void o_ice::on_create() {
  depth = depths::ice;
  scale = f(1);
  stage_end.set(stage_steps);
  sc_sound(sd_ice);
}

void o_ice::on_press() {
  if (paused() || fade) return;
  create<o_unfreeze>(input().pointer().position);
  const auto roll = [&] { return static_cast<double>(random().whole(-f(tap_jolt), f(tap_jolt))); };
  world().view(0).offset = {roll(), roll()};
  if (--life == 0) give_way();
}

void o_ice::give_way() {
  fade = true;
  stage_end.stop();
  settle_view();
  create_next_stage();
}

void o_ice::on_step() {
  freeze += sparkle_speed;
  if (!fade) return;
  opacity = approach(opacity, 0, fade_rate);
  if (opacity > 0) return;
  faded();
  destroy();
}

void o_ice::draw(Painter& painter) const {
  draw_self(painter);
  painter.sprite(s_sparkles, position, {.frame = freeze, .scale = sparkle_scale * f(1)});
}

void o_ice_solid::create_next_stage() const { create<o_ice_melted>(position + f(second_drop), *base); }

void o_ice_melted::create_next_stage() const { create<o_ice_melted_last>(position + f(third_drop), *base); }

o_ice_melted_last::o_ice_melted_last(o_base& frozen) : o_ice(s_ice_melted_last, frozen) {
  sparkle_scale = {0.6, 0.5};
}

void o_unfreeze::on_create() {
  depth = depths::explosion;
  scale = f(1);
  sc_sound(sd_unfreeze);
}

}  // namespace tessaryn
