/*
 * Draws a short cartoon as a function of the step alone, so any step can be drawn without the ones
 * before it. Fixed beats on one timeline drive positions, tilts and fades, and the cow and the
 * saucer read the same beats and the same strain, which keeps their pulling in time.
 */
#include "platform/house_clip.h"

#include <algorithm>

#include "assets/sprites/adverts.h"

namespace tessaryn::house_adverts {
namespace {

// A stretch of the clip, in steps.
struct Beat {
  int begin;
  int end;

  constexpr bool holds(int step) const { return step >= begin && step < end; }
  // From 0 before it to 1 after it.
  constexpr double share(int step) const {
    // The 1.0 keeps this from being an integer division, and a beat must end after it begins or it
    // divides by zero.
    return std::clamp(1.0 * (step - begin) / (end - begin), 0.0, 1.0);
  }
  // The same, starting fast and coming softly to rest.
  constexpr double eased(int step) const { return share(step) * (2 - share(step)); }
};

constexpr Beat arrival{0, 40};
constexpr Beat lift{46, 105};
// The beats hang together: this one starts where the lift ends, and the fall and the flight both
// start where it ends. Move one bound and its neighbours must follow, or the cow jumps.
constexpr Beat tug{105, 170};
constexpr Beat fall{170, 186};
constexpr Beat flight{170, 206};
constexpr Beat brand{196, 212};

constexpr Vec2 saucer_entry{-1060, -200};
constexpr Vec2 saucer_hover{0, -258};
constexpr Vec2 saucer_exit{610, -290};  // on Mars
constexpr Vec2 beam_offset{0, 90};
constexpr Vec2 cow_grazing{0, 225};
constexpr Vec2 cow_aloft{-20, 24};
constexpr Vec2 cow_shackle{100, 84};
constexpr Vec2 anchor_ring{340, 206};
constexpr Vec2 caption_place{0, 408};
constexpr Vec2 brand_place{0, -200};

constexpr int chain_links = 7;
constexpr double chain_sag = 56;
constexpr double flight_spin = 900;

// The order is that of the cow's frames, as the value is used as the frame number.
enum class Mood { calm, alarmed, smug };

Vec2 between(Vec2 from, Vec2 to, double share) { return from + (to - from) * share; }

// Back and forth while the two pull against each other, harder and harder.
double strain(int step) { return tug.holds(step) ? sin_degrees(step * 55) * (0.4 + tug.share(step)) : 0; }

void draw_chain(Painter& painter, Vec2 shackle, double slack) {
  const auto point = [&](double link) {
    const double along = link / chain_links;
    return between(shackle, anchor_ring, along) + Vec2{0, slack * chain_sag * sin_degrees(180 * along)};
  };
  // Drawn from the anchor back to the cow, so each link lies over the next. The last one is turned
  // toward point 7, the ring itself.
  for (int link = chain_links - 1; link >= 0; --link) {
    painter.sprite(s_clip_link, point(link), {.angle = direction_between(point(link), point(link + 1))});
  }
}

void draw_cow(Painter& painter, int step) {
  // The fall is squared so that she drops slowly at first: halfway, at step 178, she is still at 1
  // - 0.25 = 0.75.
  const double height = lift.share(step) - fall.share(step) * fall.share(step);
  const Vec2 place = between(cow_grazing, cow_aloft, height) + Vec2{0, 7 * strain(step)};
  const double tilt = height * (6 * sin_degrees(step * 7) - 12);
  const Mood mood = step < lift.begin ? Mood::calm : step < fall.end ? Mood::alarmed : Mood::smug;

  painter.sprite(s_clip_anchor, anchor_ring, {.scale = 0.72, .angle = 38 - 2 * strain(step)});
  // The shackle turns with the cow, so the chain stays fixed to her; it sags fully on the ground
  // and is straight at the top.
  draw_chain(painter, place + rotated(cow_shackle, tilt), 1 - height);
  painter.sprite(s_clip_cow, place, {.frame = 1.0 * static_cast<int>(mood), .angle = tilt});
}

void draw_saucer(Painter& painter, int step) {
  const double gone = flight.eased(step);
  const Vec2 hover = between(saucer_entry, saucer_hover, arrival.eased(step)) +
                     Vec2{10 * strain(step), 8 * sin_degrees(step * 6)};
  // The beam comes on at step 40, six steps before the cow rises, and goes out as the chain wins.
  if (step >= arrival.end && step < tug.end) {
    painter.sprite(s_clip_beam, hover + beam_offset, {.alpha = 0.8 + 0.15 * sin_degrees(step * 40)});
  }
  painter.sprite(s_clip_saucer, between(hover, saucer_exit, gone),
                 {.frame = step < tug.begin ? 0.0 : 1.0,
                  .scale = 1 - gone,
                  .angle = 16 * (arrival.eased(step) - 1) + 5 * strain(step) - flight_spin * gone});
}

}  // namespace

void draw_clip(Painter& painter, int step) {
  draw_cow(painter, step);
  if (step < flight.end) draw_saucer(painter, step);

  // Caption and brand cross over: at step 204 this is 0.75, so the caption is down to 0.25 and the
  // brand has shrunk to 1.15.
  const double branded = brand.eased(step);
  painter.sprite(s_clip_caption, caption_place,
                 {.frame = step < tug.begin ? 0.0 : 1.0, .alpha = 1 - branded});
  painter.sprite(s_clip_brand, brand_place, {.scale = 1.6 - 0.6 * branded, .alpha = branded});
}

}  // namespace tessaryn::house_adverts
