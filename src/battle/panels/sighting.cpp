/*
 * Turns a sighting into the name and the text shown for it. Both lookups test the variant for an
 * alien, then a booster, and treat what is left as the capsule. The texts are kept once, in mouse
 * wording; description_of copies the chosen one into a string of its own and rewords that copy for
 * touch. Nothing here changes shared state, so calls may come in any order.
 */
#include "battle/panels/sighting.h"

namespace tessaryn {
namespace {

// clang-format off
constexpr PerAlien<std::string_view> alien_descriptions{{
    "The backbone of the Martian fleet.#Aim its way and click to shoot.#Shoot down its missiles, too!",
    "Nothing in the sky is faster.#Aim well ahead to bring it down.",
    "So small that it is easy to miss.#Don't spend all your shots on it!",
    "Built with thicker armour than the rest.#It takes more damage than they do,#so keep firing until it falls.",
    "Finish it off quickly, or its pilot#will patch the ship up in no time.",
    "It may look harmless, but it can#vanish in the blink of an eye.#Don't lose track of it!",
    "A mighty ship that carries two#Rescue Pods. You will have to#fight those as well.",
    "The guardian of the enemy troops.#Its tough plasma shield covers#both itself and its allies.",
    "Make this one your first target!#Unless you destroy it in time, it#crashes into the nearest base.",
    "A master of space and time,#it bends both to teleport around.#Now you see it, now you don't!",
    "It locks your bases in solid ice.#Tap the ice on a frozen base#to shatter it.",
    "It never attacks, but one zap of its#beam brings a destroyed ship#back into the fight.",
    "It charges a laser at your bases#and scorches them to the ground.#Bring it down fast!",
    "It has escaped from the Mothership.#Make it wish it had stayed aboard!",
    "It never attacks: it only carries the#invaders' money to Earth.#Shoot it and help yourself!",
    "A bonus enemy! Every shot spins#its slot machine. Destroy it in time#to claim the prize on show.",
}};

// Entries carry no key: a text belongs to a booster by its place alone, so swapping two lines
// gives both boosters the wrong words. Keep to one "click" and one "Click" in a text, since the
// touch rewording handles no more.
constexpr PerBooster<std::string_view> booster_descriptions{{
    "Restores the health of the targeted base.#Save it for a time of need!",
    "Click it or drag it onto a base to refill#that base's ammunition. You can upgrade#the effects of boosters in the Shop.",
    "Slows down every enemy unit.#Use another to renew the effect!",
    "Stops time for a few seconds.#Enemies cannot move, and no#new ones arrive.",
    "Raises a dome of plasma over the#targeted base. While it lasts,#it blocks all damage.",
    "The mightiest booster of them all.#It destroys everything in a#random part of the sky.",
    "Arms the targeted base with a heavy#machine gun that fires a burst of#bullets with every shot.",
    "Adds a small turret to the targeted base.#It shoots down the enemy missiles#aimed at the base nearest to it.",
    "Arms the targeted base with guided#missiles. They chase their prey#and never miss.",
    "Scrambles the enemy's signals.#In their confusion the Martians#shoot at each other!",
    "Arms the targeted base with a laser#that cuts through several ships.#Line them up and fire!",
    "A robot runs to the targeted destroyed#base and restores it to full health.#Protect it while it works!",
    "Arms the targeted base with lightning#that leaps from one enemy to#the next one nearby.",
    "Opens a black hole at a random place.#It swallows everything near it,#even your own shots!",
    "Arms the targeted base with a mighty#plasma gun. On impact its shot#melts every enemy nearby.",
}};

constexpr std::string_view capsule_description =
    "Click it to free the cog trapped inside#or to start a score multiplier.#Cogs are spent in the Shop.";
// clang-format on

std::string_view mouse_description(Sighting sighting) {
  // get_if gives null unless the variant holds that type, so at most one branch is taken. A
  // further type added to Sighting would still compile and fall through to the capsule's text.
  if (const auto* kind = std::get_if<AlienKind>(&sighting)) return alien_descriptions[*kind];
  if (const auto* type = std::get_if<BoosterType>(&sighting)) return booster_descriptions[*type];
  return capsule_description;
}

// Changes the first match only and leaves the text alone when there is none. The search minds
// case, so "click" does not find "Click".
void replace(std::string& text, std::string_view word, std::string_view by) {
  if (const auto at = text.find(word); at != std::string::npos) text.replace(at, word.size(), by);
}

}  // namespace

// Tests in the same order as mouse_description; a type added to one needs a branch in the other
// too.
std::string_view name_of(Sighting sighting) {
  if (const auto* kind = std::get_if<AlienKind>(&sighting)) return alien_names[*kind];
  if (const auto* type = std::get_if<BoosterType>(&sighting)) return booster_info[*type].name;
  return "Bonus Capsule";
}

std::string description_of(Sighting sighting, bool for_touch) {
  std::string text(mouse_description(sighting));
  if (for_touch) {
    // Two calls, because each form keeps its own capital: "and click to shoot" becomes "and tap to
    // shoot", and "Click it or drag it" becomes "Tap it or drag it". A text with neither comes
    // through unchanged.
    replace(text, "click", "tap");
    replace(text, "Click", "Tap");
  }
  return text;
}

}  // namespace tessaryn
