/*
 * Draws one card for the list, which calls sc_draw_ufopedia itself. Whether the kind has been met
 * is read once, on creation, and kept as the tint that both colours the pictures and selects the
 * text.
 */
#include "screens/ufopedia/entry.h"

#include "assets/fonts.h"
#include "assets/sprites/ufopedia.h"

namespace tessaryn {
namespace {

constexpr Vec2 card_offset{0, 60};

// From the card's corner.
constexpr Vec2 portrait_offset{270, 242};
constexpr Vec2 name_offset{940, 100};
constexpr Vec2 description_offset{600, 160};

constexpr Colour name_colour{255, 238, 11};
constexpr Colour description_colour{212, 246, 231};

}  // namespace

o_ufopedia_info::o_ufopedia_info(const Article& about, double y_in_list)
    : start_y(y_in_list), article(about) {
  // Hidden from ordinary drawing, as the card should appear only where the list draws it.
  visible = false;
}

void o_ufopedia_info::sc_set_color(AlienKind kind) {
  color_blend = progress().tutorial.aliens[kind].is_set() ? colours::white : colours::black;
}

void o_ufopedia_info::sc_draw_ufopedia(Painter& painter) const {
  const Vec2 card = position + f(card_offset);
  painter.sprite(s_ufopedia_info, card, {.scale = f(1)});
  // The overlay goes on top of the portrait with the same tint, so it joins the silhouette; a null
  // one is skipped.
  for (const Sprite* picture : {&article.portrait, article.overlay}) {
    if (picture) painter.sprite(*picture, card + f(portrait_offset), {.scale = f(1), .tint = color_blend});
  }

  // Black doubles as the mark of an unmet kind, so another silhouette colour would need a change
  // here too.
  const bool met = color_blend != colours::black;
  painter.text(f_prelevel_main_ipad, met ? alien_names[article.kind] : unknown_name, card + f(name_offset),
               {.align = align::centre, .scale = f(1), .colour = name_colour});
  painter.text(f_product_description_ipad, met ? article.alien_description : unknown_description,
               card + f(description_offset), {.scale = f(0.9), .colour = description_colour});
}

}  // namespace tessaryn
