/*
 * Works out the run's extra reward, pays it and plays the show around it. Creation does the part
 * that counts: it fixes the reward, scatters one flying unit for each cog or plasma, and saves the
 * raised balance. The steps after that shrink and turn the medallion while its number runs up, and
 * then fade in the lettering.
 */
#include "battle/panels/gameover_bonus.h"

#include "assets/fonts.h"
#include "assets/sprites/panels.h"
#include "battle/levelbar.h"
#include "battle/panels/bonus_units.h"

namespace tessaryn {
namespace {

constexpr int last_cog_wave = 12;
constexpr double cogs_a_point = 0.005;
constexpr int most_cogs = 999;

// Shrinking from 1.25 to 1 at 0.005 a step takes 50 steps, and 50 * 7.2 makes 360 degrees. If one
// of these changes alone, the medallion no longer stops upright.
constexpr double starting_scale = 1.25;
constexpr double shrink_rate = 0.005;
constexpr double spin_rate = 7.2;  // one turn while it shrinks
constexpr double scatter = 150;
constexpr double lettering_rate = 0.05;

struct Letter {
  std::string_view text;
  Vec2 offset;
  double angle;
};

// Each letter is a dark copy over a slightly larger light one.
struct Word {
  std::span<const Letter> letters;
  Scale light_scale;
  Scale dark_scale;
  Colour dark_colour;
};

// Offsets run from the medallion's centre, with y downward. BONUS arches above the number and the
// other word curves below it, each letter tilted to follow its arc; 345 is a tilt of -15.
constexpr Letter bonus_letters[]{
    {"B", {-74, -102}, 25}, {"O", {-37, -116}, 15}, {"N", {0, -121}, 0},
    {"U", {37, -116}, 345}, {"S", {74, -102}, 335},
};
constexpr Letter cogs_letters[]{
    {"C", {-55, 102}, 345}, {"O", {-18, 110}, 355}, {"G", {18, 110}, 5}, {"S", {55, 102}, 15}};
constexpr Letter plasma_letters[]{
    {"P", {-92, 82}, 335}, {"L", {-55, 100}, 345}, {"A", {-18, 108}, 355},
    {"S", {18, 108}, 5},   {"M", {55, 100}, 15},   {"A", {92, 82}, 25},
};

constexpr Word bonus_word{bonus_letters, 0.73, 0.7, {38, 74, 109}};
constexpr Word cogs_word{cogs_letters, 0.73, 0.7, {25, 55, 79}};
constexpr Word plasma_word{plasma_letters, {0.7, 0.65}, {0.7, 0.62}, {25, 55, 79}};
constexpr Colour light_colour{39, 232, 247};
constexpr Vec2 dark_shift{0, -2};

constexpr double shake_amplitude(ExtraReward bonus) {
  return bonus.in_plasma ? 8 : bonus.amount > 50 ? 6 : 4;
}

// Each stride is smaller than the remainder it is chosen for, or equal to it at 1, so the count
// lands exactly on the amount. With 60 left it takes one stride of 15, seven of 5 down to 10, then
// ten of 1.
constexpr int count_stride(int remainder) {
  if (remainder > 150) return 25;
  if (remainder > 100) return 20;
  if (remainder > 50) return 15;
  return remainder > 10 ? 5 : 1;
}

}  // namespace

// Up to wave 12 the score pays cogs, at most 999: 20000 points give 100. After that the wave alone
// decides, and pays plasma: wave 14 gives 6.
ExtraReward extra_reward(int wave, double score) {
  if (wave > last_cog_wave) return {to_int((wave - 2) / 2.0), true};
  return {std::min(to_int(score * cogs_a_point), most_cogs), false};
}

o_gameover_bonus::o_gameover_bonus() : BattleObject(&s_gameover_bonus) { depth = depths::medallion; }

void o_gameover_bonus::on_create() {
  scale = f(starting_scale);
  bonus = extra_reward(wave(), levelbar().score);

  const auto near = [&](double middle) -> double {
    return random().whole(middle - f(scatter), middle + f(scatter));
  };
  for (int unit = 0; unit < bonus.amount; ++unit) {
    const Vec2 place{near(position.x), near(position.y)};
    if (bonus.in_plasma) create<o_gameover_plasma>(place);
    else create<o_gameover_coin>(place);
  }

  Saved& balance = bonus.in_plasma ? progress().plasma : progress().coins;
  // Adds to the balance that the panel's save_run stored a few steps earlier. In the other order,
  // that store would overwrite the bonus.
  balance += bonus.amount;
  game().save({balance});
}

void o_gameover_bonus::on_step() {
  if (spinning()) spin();
  else if (!spun) end_spin();
  if (bonus_count < bonus.amount) bonus_count += count_stride(bonus.amount - bonus_count);
  if (spun) lettering_alpha = approach(lettering_alpha, 1, lettering_rate);
}

// Every step of the turn shakes, the last one too; the view comes to rest on the step after.
void o_gameover_bonus::spin() {
  scale -= f(shrink_rate);
  angle -= spin_rate;
  sc_shake(f(shake_amplitude(bonus)));
  audio().keep_playing(sd_ui_panel_loop);
}

void o_gameover_bonus::end_spin() {
  spun = true;
  settle_view();
  audio().stop(sd_ui_panel_loop);
}

void o_gameover_bonus::draw(Painter& painter) const {
  draw_self(painter);
  if (lettering_alpha > 0) draw_lettering(painter);
  painter.text(f_level_ipad, number_text(bonus_count), position,
               {.align = align::centre,
                .scale = scale - (bonus_count >= 100 ? f(0.1) : 0),
                .angle = angle,
                .colour = colours::yellow});
}

void o_gameover_bonus::draw_lettering(Painter& painter) const {
  for (const Word& word : {bonus_word, bonus.in_plasma ? plasma_word : cogs_word}) {
    for (const Letter& letter : word.letters) {
      const auto write = [&](Vec2 offset, Scale letter_scale, Colour colour) {
        painter.text(f_level_ipad, letter.text, position + f(offset),
                     {align::centre, letter_scale * f(1), letter.angle, colour, lettering_alpha});
      };
      write(letter.offset, word.light_scale, light_colour);
      write(letter.offset + dark_shift, word.dark_scale, word.dark_colour);
    }
  }
}

}  // namespace tessaryn
