// Rooms to which no live road leads.
#include "assets/fonts.h"
#include "assets/sprites/battlefield.h"
#include "assets/sprites/menu.h"
#include "assets/sprites/soon.h"
#include "battle/backdrops.h"
#include "content/rooms.h"
#include "screens/dormant/coming_soon.h"
#include "screens/menu/sky.h"
#include "shell/dormant/screenshot.h"
#include "shell/transition_in.h"

namespace tessaryn {

void furnish_soon(Room& room, const Layout& layout) {
  room.sprites = {menu_sprites, soon_sprites};
  room.fonts = {&f_main_menu};
  room.place<o_transition_in>();
  room.place<o_bck_main>();
  room.place<o_black_mask>();
  room.place<o_soon_sign>(room.size / 2);
  // The offset is scaled with the layout, so the button keeps its place relative to the sign, 400
  // full-size pixels below it.
  room.place<o_soon_back>(room.size / 2 + layout.f(0, 400));
}

// Nothing is drawn from here: the room names no sprites or fonts and holds only the object that is
// given the next screen.
void furnish_plain_prelevel(Room& room) { room.place<o_lead_on>({}, Screen::prelevel); }

void furnish_plain_level(Room& room) {
  room.sprites = {battlefield_sprites};
  room.place<o_bck_level>();
  room.place<o_bck_ground_level>();
  room.place<o_fade_in>();
  room.place<o_lead_on>({}, Screen::level);
}

// The main menu, with the trigger in its top left corner.
void furnish_screenshot(Room& room, const Layout& layout) {
  // This comes first because it assigns the room's sprites and fonts outright, and would overwrite
  // anything set before it.
  furnish_main_menu(room, layout);
  room.place<o_screenshot>();
  room.place<o_snapshot>({10, 10});
}

}  // namespace tessaryn
