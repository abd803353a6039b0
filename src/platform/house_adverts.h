// What our advertising client has to show: a banner, two cards, and a short clip about a cow.
#pragma once

#include "engine/painter.h"
#include "engine/ports/program.h"

namespace tessaryn::house_adverts {

inline constexpr int clip_steps = 5 * steps_per_second;
// Where a tap closes the clip, in fractions of the screen. The key is drawn in its middle.
inline constexpr Rect close_button{0.89, 0, 1, 0.15};

Vec2 banner_size(Vec2 screen_size);
// Until the banner is back at its first advert.
int banner_round_steps();

// Draws the adverts on a screen of any size. Ages are in steps.
class Projector {
 public:
  Projector(Painter& painter, Vec2 screen_size) : painter_(painter), screen_(Rect::at({}, screen_size)) {}

  // `place` goes from (0, 0), the top left corner, to (1, 1), the bottom right.
  void banner(Vec2 place, int age) const;
  // The cards take turns by `number`.
  void card(int number, int age) const;
  void clip(int age) const;
  void close_key(bool pressed) const;

 private:
  void billboard(const Sprite& picture, double alpha) const;
  void fitting(const Sprite& sprite, Vec2 place, double frame, double scale) const;

  Painter& painter_;
  Rect screen_;
};

}  // namespace tessaryn::house_adverts
