#include "assets/fonts.h"
#include "assets/sprites/battlefield.h"
#include "assets/sprites/ufopedia.h"
#include "content/rooms.h"
#include "screens/ufopedia/surroundings.h"
#include "screens/ufopedia/table.h"
#include "shell/transition_in.h"

namespace tessaryn {

// All stand at one depth, and so are drawn in this order.
void furnish_ufopedia(Room& room, const Layout& layout) {
  room.sprites = {battlefield_sprites, ufopedia_sprites};
  room.fonts = {&f_prelevel_main_ipad, &f_product_description_ipad};

  const double middle = room.size.x / 2;
  const double frame_middle = middle + layout.f(20);  // the track widens the frame to the right
  room.place<o_transition_in>();
  room.place<o_bck_ufopedia>();
  room.place<o_ufopedia_title>({frame_middle, layout.f(226)});
  room.place<o_ufopedia_table>({middle, layout.f(728)});
  room.place<o_ufopedia_back>({frame_middle, layout.f(1310)});
}

}  // namespace tessaryn
