/*
 * Builds the shop's sentences about a booster from templates, together with the number to be drawn
 * into each. The two public functions work out the value, from the strength so far or from the
 * next level's gain, and worded() puts it into the template. The sentence comes back with a run of
 * blanks where the number belongs, so that the caller can draw the number in another colour.
 */
#include "shop/product_texts.h"

#include "assets/fonts.h"
#include "boosters/booster_strengths.h"
#include "engine/ports/program.h"
#include "engine/reals.h"
#include "engine/text.h"
#include "shop/prices.h"

namespace tessaryn {
namespace {

// '@' stands for the number, and '~' for an "s" unless the number is 1.
struct Wording {
  std::string_view description;
  std::string_view upgrade;
  // Multiplies the value before it is printed and before the "s" is decided, for the description
  // and the upgrade alike.
  double unit = 1;  // what one point of the effect is shown as
};

// The Repair Robot's healing is told by the second.
constexpr double robot_rounds_a_second = static_cast<double>(steps_per_second) / robot_work_interval;

// Entries are looked up by BoosterType and must keep its order, the same as in sc_set_prices. No
// blanks are written around '@', because gap_for adds them. A wording may hold one '@' at most, as
// ProductText has room for one number.
constexpr PerBooster<Wording> wordings{{
    {"Patches up the chosen base,#giving it back@health.",
     "Thicker plates for every patch.#Next level:@health."},
    {"Restocks the chosen base's#weapon with@more rounds#of ammunition.",
     "Bigger crates for every delivery.#Next level:@rounds."},
    {"Bends time, so that every#enemy moves at half speed#for@seconds.",
     "A deeper bend in time.#Next level:@seconds."},
    {"Stops the clock. Every enemy#hangs frozen in the sky#for@seconds.",
     "A harder frost that thaws later.#Next level:@seconds."},
    {"Makes the chosen base immune#to all damage for@seconds.",
     "Larger cells for the generator.#Next level:@seconds."},
    {"Fills the sky with@explosions,#each destroying the aliens#near it.",
     "A heavier barrage from orbit.#Next level:@explosions."},
    {"Arms the chosen base with a#gun that fires@bullets a shot.",
     "A faster feed for the belt.#Next level:@bullet a shot."},
    {"Sets up a small turret that#guards the chosen base#for@seconds.",
     "A stronger battery.#Next level:@seconds."},
    {"Arms the chosen base with a#homing rocket that bursts#into@extra missile~.",
     "A fuller warhead.#Next level:@rocket a shot."},
    {"Scrambles the enemies' orders:#they fire on one another#for@seconds.",
     "A louder, stranger signal.#Next level:@seconds."},
    {"Arms the chosen base with a#gun that fires@laser beam~#a shot.",
     "A finer prism to split the light.#Next level:@beam~ a shot."},
    {"Brings a destroyed base back#and heals it by@health#a second.",
     "Quicker hands for the robot.#Next level:@health a second.", robot_rounds_a_second},
    {"Arms the chosen base with a#bolt that strikes@enemies#a shot.",
     "A higher voltage.#Next level:@enemy a shot."},
    {"Opens a black hole that draws#in the enemies near it#for@seconds.",
     "A greater mass at its heart.#Next level:@seconds."},
    {"Arms the chosen base with a#cannon whose plasma blast#destroys everything around it.",
     "A hotter core for the cannon.#Next level: a wider plasma blast."},
}};

// As wide as the number, with a blank to spare on either side.
std::string gap_for(std::string_view number) {
  // A number 40 pixels wide with blanks of 10 gets 4 + 2 = 6 blanks. The division is made whole,
  // and the two extra blanks cover what that cuts off.
  const Font& font = f_product_description_ipad;
  return std::string(to_int(text_width(font, number) / text_width(font, " ")) + 2, ' ');
}

// The sign is joined to the number before the gap is measured, so "+20" gets room for its plus.
// For '~' the value itself is compared: 1 gives "missile" and 3 gives "missiles". Without an '@'
// the number stays empty, which tells the caller that there is nothing to fill in.
ProductText worded(std::string_view wording, double value, std::string_view sign = "") {
  ProductText text;
  for (char c : wording) {
    if (c == '@') {
      text.number = std::string(sign) + number_text(value);
      text.sentence += gap_for(text.number);
    } else if (c != '~') {
      text.sentence += c;
    } else if (value != 1) {
      text.sentence += 's';
    }
  }
  return text;
}

}  // namespace

ProductText booster_description(BoosterType type, double bonus) {
  const Wording& wording = wordings[type];
  return worded(wording.description, (strength_before_upgrades[type] + bonus) * wording.unit);
}

ProductText upgrade_description(BoosterType type, double level) {
  // The gain belongs to the level being reached, hence the + 1. The Laser Gun at level 1 is
  // offered "+1" and "beam"; at level 2 the next is the top level, whose last_gain of 2 gives "+2"
  // and "beams". Callers should ask only while a further level exists.
  return worded(wordings[type].upgrade, level_gain(type, level + 1) * wordings[type].unit, "+");
}

}  // namespace tessaryn
