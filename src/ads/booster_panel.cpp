/*
 * Places, moves and draws the panel that the booster screens share. Start, rest and camera view
 * all derive from resting_place(), so they shift together. While the panel moves, prominence()
 * turns its height into a fraction that o_prize_stage uses for its fade. The drawing helpers work
 * in offsets from the panel's centre, and derived panels supply the title, the texts and the
 * booster.
 */
#include "ads/booster_panel.h"

#include "assets/fonts.h"
#include "assets/sprites/booster_icons.h"
#include "assets/sprites/panels.h"

namespace tessaryn {
namespace {

constexpr double pace = 50;
constexpr int rising_steps = 24;
constexpr double narrow_zoom = 1.38;
constexpr double wide_zoom = 1.5;

constexpr double button_shift = 40;
constexpr double title_scale = 0.8;
constexpr Vec2 upper_line{0, -175};
constexpr Vec2 lower_line{0, 90};
constexpr Vec2 pod_offset{0, -44};
constexpr double icon_inset = 0.3;
constexpr double question_mark_scale = 1.8;

constexpr Vec2 message_offset{0, 100};
constexpr Vec2 ok_offset{78, 150};
constexpr double message_scale = 0.9;
constexpr Colour message_colour{212, 246, 231};

// It rises in whole strides from `below_room`, and so rests exactly here.
Vec2 resting_place(const Layout& layout) {
  // With y growing downwards, a 4:3 screen gives 50 - 100 = -50, a little above the middle, and
  // other shapes give 50 - 45 = 5, just below it. Since `pace` is part of the sum, changing the
  // speed also moves the resting place.
  const double lift = layout.screen_shape == ScreenShape::shape_43 ? 100 : 45;
  return layout.room_size() / 2 + layout.f(0, pace - lift);
}

}  // namespace

Vec2 BoosterPanel::below_room(const Layout& layout) {
  // The start lies 24 strides of 50, that is 1200 scaled units, under the resting place.
  return resting_place(layout) + layout.f(0, pace * rising_steps);
}

View BoosterPanel::close_view(const Layout& layout) {
  // Fitting a smaller area to the full port enlarges it: a wide room 1500 across shows 1000 of its
  // units, magnified 1.5 times.
  const Vec2 shown = layout.room_size() / (layout.wide() ? wide_zoom : narrow_zoom);
  return {.area = Rect::around(resting_place(layout), shown),
          .port = Rect::at({}, layout.room_size()),
          .visible = true};
}

double BoosterPanel::rest_line() const { return resting_place(layout()).y; }

double BoosterPanel::prominence() const {
  // Here the panel's top edge meets the bottom of the room. With `gone` at 2000 and rest at 1000,
  // a panel at 1500 gives 0.5; the clamp holds 0 for a start further down.
  const double gone = room_size().y + size().y / 2;
  return std::clamp((gone - position.y) / (gone - rest_line()), 0.0, 1.0);
}

Vec2 BoosterPanel::right_button() const { return {f(button_shift) + size().x / 4, size().y / 2}; }

void BoosterPanel::on_create() {
  scale = f(1);
  rise(f(pace));
  sc_sound(sd_appear);
}

void BoosterPanel::on_step() {
  image_scale.step();
  FramedPanel::on_step();
}

void BoosterPanel::close() {
  sink(f(pace));
  sc_sound(sd_button_click);
}

void BoosterPanel::draw_body(Painter& painter, const Font& title_font, std::string_view title,
                             std::optional<BoosterType> booster) const {
  draw_plate(painter, title_font, title, title_scale);
  draw_line(painter, upper_line);
  draw_line(painter, lower_line);

  // Pod and content share one pulse value. At 1.1 the icon is drawn at 0.8 and the question mark
  // at 1.98.
  const double pod_scale = image_scale.value();
  draw_picture(painter, s_booster, pod_offset, {.scale = pod_scale});
  if (booster) {
    draw_picture(painter, s_boosters_ipad, pod_offset,
                 {.frame = icon_frame(*booster), .scale = pod_scale - icon_inset});
  } else {
    write(painter, f_level_ipad, "?", pod_offset,
          {.align = align::centre, .scale = pod_scale * question_mark_scale, .colour = highlight});
  }
}

void BoosterPanel::draw_message(Painter& painter, std::string_view text, std::string_view word,
                                Vec2 word_offset) const {
  TextLook pen{.align = align::top, .scale = message_scale, .colour = message_colour};
  write(painter, f_product_description_ipad, text, message_offset, pen);
  // The second write keeps font, scale and alignment, so the word matches the text around its gap.
  pen.colour = highlight;
  write(painter, f_product_description_ipad, word, word_offset, pen);
}

void BoosterPanel::draw_claim(Painter& painter, std::string_view first_line) const {
  // `first_line` has to stay a single line, or the gap for "OK" moves away from ok_offset. The
  // joined string lives until draw_message() returns.
  draw_message(painter,
               std::string(first_line) + "#Please tap on the            button to#claim your Booster!",
               "\"OK\"", ok_offset);
}

BoosterPanelButton::BoosterPanelButton() : Button(&s_button) {}

void BoosterPanelButton::on_create() {
  scale = f(1);
  animation_speed = 0;
}

void BoosterPanelButton::draw_labelled(Painter& painter, const Font& font, std::string_view label,
                                       Colour colour) const {
  draw_self(painter);
  painter.text(font, label, position, {.align = align::centre, .scale = scale, .colour = colour});
}

}  // namespace tessaryn
