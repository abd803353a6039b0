/*
 * Furnishes the workshop where the player gets ready for a level: the robots and lamp over the
 * backdrop, a row of boxes, and the console with its carousel and play button. Three frames of
 * reference are in use: workshop points go through in_workshop(), console parts count from
 * console_corner(), and the boxes from the room's middle.
 */
#include "assets/sprites/prelevel.h"

#include "assets/fonts.h"
#include "assets/sprites/currency.h"
#include "assets/sprites/dialog.h"
#include "assets/sprites/shop.h"
#include "content/rooms.h"
#include "shell/transition_in.h"
#include "shop/carousel.h"
#include "shop/prelevel_buttons.h"
#include "shop/prelevel_screen.h"
#include "shop/robots.h"
#include "shop/start_box.h"
#include "shop/workshop.h"

namespace tessaryn {
namespace {

constexpr double box_pitch = 340;
constexpr double box_y = 970;

// From the console's corner.
constexpr Vec2 carousel_centre{635, 192};
constexpr Vec2 play_offset{1438, 186};
constexpr Vec2 slot_pitch{310, 0};
constexpr Vec2 arrow_offset{535, 0};

// The moving parts go where the backdrop has their sockets.
void place_workshop(Room& room, const Layout& layout) {
  room.place<o_bck_prelevel>();
  room.place<o_lamp_light_ipad>(in_workshop(layout, {2090, 240}));
  room.place<o_robot_right_arm_ipad>(in_workshop(layout, {925, 480}));
  room.place<o_robot_left_hand_ipad>(in_workshop(layout, {1140, 352}));
  room.place<o_robot_two_hand_ipad>(in_workshop(layout, {2010, 700}));
  room.place<o_robot_two_tool_ipad>();
  room.place<o_robot_two_arm_ipad>(in_workshop(layout, {2190, 700}));
  room.place<o_prelevel_shop_ipad>(in_workshop(layout, {2420, 150}));
}

void place_loadout(Room& room, const Layout& layout) {
  // The count comes from the type of the starting data, so the row grows or shrinks with it and
  // each box gets a valid index.
  constexpr int boxes = std::tuple_size_v<decltype(Game::starting_data)>;
  for (int box = 0; box < boxes; ++box) {
    // Centres the row for odd and even counts alike. Four boxes would stand at -510, -170, 170 and
    // 510 from the middle, three at -340, 0 and 340. Dividing by 2 instead of 2.0 would drop the
    // half and push an even row off centre.
    const double from_centre = (box - (boxes - 1) / 2.0) * box_pitch;
    room.place<o_prelevel_container_ipad>(Vec2{room.size.x / 2, 0} + layout.f(from_centre, box_y), box);
  }

  const Vec2 centre = console_corner(layout) + layout.f(carousel_centre);
  room.place<o_prelevel_select>();
  // The slots lie 310 to the left of the centre, on it, and 310 to the right, which leaves the
  // arrows 225 beyond the outer ones.
  for (int slot : {-1, 0, 1}) room.place<o_active_ipad>(centre + layout.f(slot_pitch) * slot);
  room.place<o_prelevel_arrow_ipad>(centre - layout.f(arrow_offset), Side::left);
  room.place<o_prelevel_arrow_ipad>(centre + layout.f(arrow_offset), Side::right);
}

}  // namespace

void furnish_prelevel(Room& room, const Layout& layout) {
  room.sprites = {prelevel_sprites, shop_sprites, dialog_sprites, currency_sprites};
  room.fonts = {&f_prelevel_main_ipad, &f_prelevel_coins_ipad, &f_product_description_ipad, &f_currency};

  room.place<o_transition_in>();
  place_workshop(room, layout);
  place_loadout(room, layout);
  room.place<o_prelevel_title_ipad>({room.size.x / 2, layout.f(62)});
  room.place<o_prelevel_play_ipad>(console_corner(layout) + layout.f(play_offset));
  // Only the distance from the left edge depends on the room's shape.
  room.place<o_prelevel_back_ipad>(layout.f(layout.wide() ? 150 : 115, 1410));
  room.place<o_prelevel_black_mask>();
}

}  // namespace tessaryn
