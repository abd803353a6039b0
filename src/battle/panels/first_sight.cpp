/*
 * Stops the battle for an explanatory card when something is met for the first time. introduce
 * checks the saved flag, tries to pause and raise the card, and then sets the flag whether or not
 * a card came. The sighting is a variant: the type it holds picks the flag, the card's style and
 * the picture, while one panel class does the rest.
 */
#include "battle/panels/first_sight.h"

#include "aliens/alien_table.h"
#include "assets/fonts.h"
#include "assets/sprites/booster_icons.h"
#include "assets/sprites/boosters.h"
#include "assets/sprites/currency.h"
#include "battle/panels/panel_buttons.h"
#include "battle/pause.h"
#include "boosters/armageddon.h"
#include "shell/ultrabook.h"

namespace tessaryn {
namespace {

constexpr double frames_a_step = 0.5;
constexpr double barrier_turn = 25;
constexpr double merchant_prize_scale = 0.8;
constexpr Colour name_colour{253, 242, 13};
constexpr Colour description_colour{212, 246, 231};

struct CardStyle {
  std::string_view heading;
  double heading_scale;
  double name_scale;
  // Height of the line under the picture. The description starts at 100 on both styles, so this
  // has to stay below that number.
  double lower_line;
};

constexpr CardStyle enemy_card{"New Enemy!", 0.9, 1, 80};
constexpr CardStyle booster_card{"New Booster!", 0.8, 0.6, 90};

// Returns a reference into the progress, so a caller can read the flag or set it in place.
// Whatever is neither an alien nor a booster falls through to the capsule's flag, so a further
// type in the variant would need its own branch here.
Saved& flag_of(Sightings& seen, Sighting sighting) {
  if (const auto* kind = std::get_if<AlienKind>(&sighting)) return seen.aliens[*kind];
  if (const auto* type = std::get_if<BoosterType>(&sighting)) return seen.boosters[*type];
  return seen.booster_capsule;
}

}  // namespace

void introduce(Game& game, Sighting sighting) {
  // A card would be lost in the nuke's flash, so it waits for the next of its kind.
  if (game.exists<o_nuke>()) return;
  if (flag_of(game.progress.tutorial, sighting).is_set()) return;
  sc_pause_ipad_tutorial(game, sighting);
  sc_reveal(game, sighting);
}

void sc_pause_ipad_tutorial(Game& game, Sighting sighting) {
  o_pause& pause = *game.first<o_pause>();
  // No card in this case, yet introduce goes on to record the sighting.
  if (!pause.can_pause()) return;
  pause.stop_battle();
  game.create<o_tutorial_panel>(BattlePanel::below_room(game.layout), sighting);
}

void sc_reveal(Game& game, Sighting sighting) {
  Saved& flag = flag_of(game.progress.tutorial, sighting);
  flag = 1;
  game.save({flag});
}

void o_tutorial_panel::on_create() {
  BattlePanel::on_create();
  attach<o_resume>(lower_right(), *this);
  rise(f(pace));
}

void o_tutorial_panel::on_step() {
  image_scale.step();
  if (const auto* kind = std::get_if<AlienKind>(&sighting)) {
    const int image_max = alien_table[*kind].sprite->frames - 1;
    // Half a frame a step: with 10 frames the image runs 0, 0.5 and so on up to 9, then returns to
    // 0, a loop of 19 steps. A sprite of one frame stays at 0.
    image = image < image_max ? image + frames_a_step : 0;
  }
  BattlePanel::on_step();
}

void o_tutorial_panel::draw(Painter& painter) const {
  const CardStyle& style = std::holds_alternative<AlienKind>(sighting) ? enemy_card : booster_card;
  draw_plate(painter, f_level_ipad, style.heading, style.heading_scale);
  write(painter, f_level_ipad, name_of(sighting), {0, -212},
        {.align = align::centre, .scale = style.name_scale, .colour = name_colour});
  draw_line(painter, {0, -175});
  // The lambda is generic so that the held type chooses the draw_subject overload; a new type in
  // the variant needs an overload too.
  std::visit([&](auto subject) { draw_subject(painter, subject); }, sighting);
  draw_line(painter, {0, style.lower_line});

  const double text_scale = sighting == Sighting{BoosterType::booster_ammo} ? 0.85 : 0.9;
  write(painter, f_product_description_ipad,
        description_of(sighting, first<o_ultrabook>()->words_for_touch()), {0, 100},
        {.align = align::top, .scale = text_scale, .colour = description_colour});
}

void o_tutorial_panel::draw_subject(Painter& painter, AlienKind kind) const {
  constexpr Vec2 place{0, -50};
  const double ship_scale = kind == AlienKind::alien_slot ? 0.6 : 0.7;
  draw_picture(painter, *alien_table[kind].sprite, place, {.frame = image, .scale = ship_scale});
  // These extras are drawn after the ship and so lie over it. The plasma in the slot comes out at
  // 0.6 * 0.8 = 0.48.
  if (kind == AlienKind::alien_shield) {
    draw_picture(painter, s_shield, place, {.scale = ship_scale, .angle = -f(barrier_turn)});
  } else if (kind == AlienKind::alien_slot) {
    draw_picture(painter, s_plasma_slot, place, {.scale = ship_scale * merchant_prize_scale});
  }
}

void o_tutorial_panel::draw_subject(Painter& painter, BoosterType type) const {
  draw_picture(painter, s_boosters_ipad, {0, -40}, {.frame = icon_frame(type), .scale = image_scale.value()});
}

void o_tutorial_panel::draw_subject(Painter& painter, BonusCapsule) const {
  const double pulse = image_scale.value();
  draw_picture(painter, s_coin, {-100, -64}, {.scale = pulse});
  draw_picture(painter, s_multiply, {100, -64}, {.scale = pulse / 2});
  // The same picture goes over both the coin and the multiplier, so it has to be drawn last.
  for (double x : {-100, 100}) draw_picture(painter, s_powerup, {x, -60}, {.scale = pulse});
}

}  // namespace tessaryn
