/*
 * Draws the house adverts at a size fitted to the screen and keeps no state between frames: the
 * age passed in settles each fade, turn and countdown. Cards and the clip share one billboard; the
 * clip then points the painter's view at its stage for `draw_clip`, and takes it back.
 */
#include "platform/house_adverts.h"

#include "assets/sprites/adverts.h"
#include "platform/house_clip.h"

namespace tessaryn::house_adverts {
namespace {

constexpr Vec2 drawn_for{2048, 1536};  // the screen that shows the pictures at their own size
constexpr int banner_turn_steps = 6 * steps_per_second;
constexpr int fade_steps = 10;
constexpr std::array cards{&s_advert_saucers, &s_advert_mars};

constexpr Colour surround{5, 8, 24};
constexpr double billboard_scale = 1.08;
constexpr double key_scale = 0.8;
constexpr double pressed_key_scale = 0.88;

// The smaller ratio wins, so a picture keeps its shape and fits both ways: 1920 by 1080 gives the
// lesser of 0.94 and 0.70.
double scale_on(Vec2 screen_size) {
  return std::min(screen_size.x / drawn_for.x, screen_size.y / drawn_for.y);
}

double faded_in(int age) { return std::min(1.0, (age + 1.0) / fade_steps); }

}  // namespace

Vec2 banner_size(Vec2 screen_size) { return s_advert_banner.size() * scale_on(screen_size); }

int banner_round_steps() { return banner_turn_steps * s_advert_banner.frames; }

void Projector::banner(Vec2 place, int age) const {
  const Vec2 size = banner_size(screen_.size());
  const Rect where = Rect::at(place * (screen_.size() - size), size);
  const double turn = age / banner_turn_steps;
  const double shown = faded_in(age % banner_turn_steps);
  // While the new picture fades in, the one before it stays underneath, so the change is a
  // cross-fade and not a gap.
  if (shown < 1) painter_.sprite_stretched(s_advert_banner, where, {.frame = turn - 1});
  painter_.sprite_stretched(s_advert_banner, where, {.frame = turn, .alpha = shown});
}

void Projector::card(int number, int age) const { billboard(*cards[number % cards.size()], faded_in(age)); }

void Projector::clip(int age) const {
  billboard(s_clip_farm, 1);
  const double scale = billboard_scale * scale_on(screen_.size());
  painter_.look_through(
      {.area = clip_stage, .port = Rect::around(screen_.centre(), clip_stage.size() * scale)});
  draw_clip(painter_, age);
  // The countdown and the close key are placed in screen measures, so the view must be restored
  // before them.
  painter_.look_through({.area = screen_, .port = screen_});

  const Vec2 opposite_the_key{1 - close_button.centre().x, close_button.centre().y};
  // Whole seconds left. The last age drawn is clip_steps - 1, so the five seconds count 4, 3, 2,
  // 1, 0.
  fitting(s_advert_countdown, opposite_the_key, (clip_steps - 1 - age) / steps_per_second, key_scale);
}

void Projector::close_key(bool pressed) const {
  fitting(s_advert_close, close_button.centre(), 0, pressed ? pressed_key_scale : key_scale);
}

void Projector::billboard(const Sprite& picture, double alpha) const {
  painter_.rectangle(screen_, surround, alpha);
  painter_.sprite(picture, screen_.centre(),
                  {.scale = billboard_scale * scale_on(screen_.size()), .alpha = alpha});
}

void Projector::fitting(const Sprite& sprite, Vec2 place, double frame, double scale) const {
  painter_.sprite(sprite, place * screen_.size(),
                  {.frame = frame, .scale = scale * scale_on(screen_.size())});
}

}  // namespace tessaryn::house_adverts
