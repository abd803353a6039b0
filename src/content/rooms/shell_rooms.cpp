/*
 * Furnishes the rooms the program passes through before the menu, each with little more than the
 * objects that do its work.
 */
#include "ads/interstitial.h"
#include "ads/usage_counter.h"
#include "assets/fonts.h"
#include "assets/sprites/loading.h"
#include "assets/sprites/loading_room.h"
#include "assets/sprites/logo.h"
#include "content/rooms.h"
#include "shell/loading.h"
#include "shell/start_up.h"

namespace tessaryn {

// The room names no sprites or fonts, so what is placed here can't count on the room for graphics.
void furnish_init(Room& room) { room.place<o_optimizer>(); }

void furnish_logo(Room& room) {
  room.sprites = {logo_sprites};
  room.place<obj_logo_init>();
  room.place<o_iAds>();
  room.place<o_flurry>();
}

void furnish_loading(Room& room) {
  room.sprites = {loading_sprites, loading_room_sprites};
  room.fonts = {&f_prelevel_main_ipad};
  room.place<o_loading>();
}

}  // namespace tessaryn
