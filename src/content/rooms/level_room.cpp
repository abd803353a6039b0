/*
 * Furnishes the battle: it names the graphics, sets the panel's view, and places the backdrop, the
 * controllers, three bases and the booster bar. Measures are full-resolution pixels that the
 * layout scales, taken from the room's edges or middle so that they hold in each shape.
 */
#include "assets/fonts.h"
#include "assets/sprites/aliens.h"
#include "assets/sprites/battle.h"
#include "assets/sprites/battlefield.h"
#include "assets/sprites/booster_icons.h"
#include "assets/sprites/boosters.h"
#include "assets/sprites/currency.h"
#include "assets/sprites/effects.h"
#include "assets/sprites/interludes.h"
#include "assets/sprites/loading.h"
#include "assets/sprites/panels.h"
#include "battle/backdrops.h"
#include "battle/base.h"
#include "battle/level.h"
#include "battle/levelbar.h"
#include "battle/panels/battle_panel.h"
#include "battle/pause.h"
#include "battle/shaker.h"
#include "battle/turn_control.h"
#include "boosters/booster_hand.h"
#include "boosters/booster_place.h"
#include "content/rooms.h"
#include "shell/transition_in.h"

namespace tessaryn {
namespace {

constexpr double base_height = 191;  // above the room's bottom edge
constexpr Vec2 pause_button_inset{90, 84};
constexpr double slot_height = 86;
// The places mirror each other about the middle: 398 and 1650, 618 and 1430, 808 and 1240 each add
// up to 2048. The wide ones add up to 2730. The wider gap in the middle leaves room for the
// central base. If slot_count grew, the missing entries would be 0 and put slots at the left end.
constexpr std::array<double, slot_count> slot_places{398, 618, 808, 1240, 1430, 1650};
constexpr std::array<double, slot_count> wide_slot_places{515, 815, 1115, 1615, 1915, 2215};

void place_bases(Room& room, const Layout& layout) {
  const double inset = layout.f(layout.wide() ? 230 : 170);
  // One base at each side and one in the middle; the inset is scaled, but the room's size is
  // already in its own pixels.
  for (double x : {inset, room.size.x / 2, room.size.x - inset}) {
    room.place<o_base>({x, room.size.y - layout.f(base_height)});
  }
}

void place_booster_bar(Room& room, const Layout& layout) {
  room.place<BoosterHand>();
  // The scaled wide room is a little wider than the full one, and the bar keeps to its middle.
  const double shift = layout.wide() ? (room.size.x - layout.f(2730)) / 2 : 0;
  // Half the surplus goes to each side: in a room 10 pixels wider than the scaled 2730, each slot
  // moves 5 to the right.
  for (double x : layout.wide() ? wide_slot_places : slot_places) {
    room.place<o_booster_place>({layout.f(x) + shift, room.size.y - layout.f(slot_height)});
  }
}

}  // namespace

void furnish_level(Room& room, const Layout& layout) {
  room.sprites = {battlefield_sprites,   battle_sprites,   aliens_sprites, effects_sprites,
                  booster_icons_sprites, boosters_sprites, panels_sprites, currency_sprites,
                  interludes_sprites,    loading_sprites};
  room.fonts = {&f_level_ipad, &f_prelevel_coins_ipad, &f_product_description_ipad};
  room.views[panel_view_number] = panel_view(layout);

  room.place<o_transition_in>();
  room.place<o_bck_level>();
  room.place<o_bck_ground_level>();
  // The bar steps before the controller, whose clock waits for it to land.
  room.place<o_levelbar>();
  room.place<o_level>();
  room.place<o_pause>({room.size.x - layout.f(pause_button_inset.x), layout.f(pause_button_inset.y)});
  room.place<o_shaker>();
  room.place<o_turn_control>();
  place_bases(room, layout);
  place_booster_bar(room, layout);
}

}  // namespace tessaryn
