/*
 * Draws the workshop's backdrop and makes its lamp flicker. The lamp walks round a table of
 * stages, each setting its visibility and the countdown to the next, and some stages step back to
 * repeat the one before.
 */
#include "shop/workshop.h"

#include "assets/sprites/prelevel.h"
#include "shell/halves.h"
#include "shop/style.h"

namespace tessaryn {
namespace {

constexpr Halves hall{bg_prelevel_left, bg_prelevel_right, 592, 0, Blend::none};

struct LampStage {
  bool shown;
  int steps;
  int repeat_after = 0;  // steps until the stage before comes again, while a series of flickers lasts
  bool resets_count = false;
};

// A stage with repeat_after steps back by one, so the first stage must not have it.
constexpr std::array<LampStage, 8> lamp_stages{{
    {false, 8},
    {true, 190},
    {false, 7},
    {true, 150, 7, true},
    {false, 9},
    {true, 210, 12},
    {false, 10},
    {true, 100},
}};
constexpr int lamp_repeats = 3;

}  // namespace

// Uses the hall's own placing, so that points stay on the picture.
Vec2 in_workshop(const Layout& layout, Vec2 point) { return hall.place(layout, point); }

void o_bck_prelevel::on_create() { depth = shop_style::backdrop_depth; }

void o_bck_prelevel::draw(Painter& painter) const {
  if (layout().screen_shape == ScreenShape::shape_43_m) return;
  hall.draw(painter, layout());
  painter.sprite(bg_prelevel_front, console_corner(layout()), {.scale = f(1)});
}

void o_lamp_light_ipad::on_create() {
  sprite = &s_lamp_light_ipad;
  scale = f(1);
  depth = shop_style::light_depth;
  countdown.set(lamp_stages.back().steps);
}

void o_lamp_light_ipad::flicker() {
  const LampStage& now = lamp_stages.at(stage);
  opacity = now.shown ? 1 : 0;
  // The fourth stage, reached with blink at 0, lights for 7 steps three times, with the dark stage
  // between, and then for its full 150. The sixth leaves blink at 3, so the next fourth stage
  // lights for 150 at once and clears it.
  if (now.repeat_after > 0 && blink < lamp_repeats) {
    ++blink;
    --stage;
    return countdown.set(now.repeat_after);
  }
  if (now.resets_count) blink = 0;
  stage = (stage + 1) % std::ssize(lamp_stages);
  countdown.set(now.steps);
}

}  // namespace tessaryn
