/*
 * Finds a room's name in a table built at compile time, first by screen and then by screen shape.
 */
#include "shell/screen.h"

#include "engine/enum_array.h"

namespace tessaryn {
namespace {

using RoomNames = EnumArray<ScreenShape, std::string_view, total_screen_shapes>;

constexpr RoomNames in_every_class(std::string_view name) { return {{name, name, name, name}}; }

// Position alone ties a name to its screen and shape, so rows must follow `Screen` and columns
// `ScreenShape`. `story1` is 3 and `shape_169` is 1, which picks "r_story1_169" from the fourth
// row. The endings vary between rows, as "r_main_iphone" shows for the same shape, so a name
// cannot be put together from its parts.
constexpr EnumArray<Screen, RoomNames, total_screens> room_names{{
    in_every_class("r_init"),
    RoomNames{{"r_logo", "r_logo_169", "r_logo_169_m", "r_logo_43_m"}},
    RoomNames{{"r_main_hq", "r_main_iphone", "r_main_169_m", "r_main_43_m"}},
    RoomNames{{"r_story1_ipad", "r_story1_169", "r_story1_169_m", "r_story1_43_m"}},
    RoomNames{{"r_story2_ipad", "r_story2_169", "r_story2_169_m", "r_story2_43_m"}},
    RoomNames{{"r_prelevel_ipad", "r_prelevel_iphone", "r_prelevel_169_m", "r_prelevel_43_m"}},
    RoomNames{{"r_level_ipad", "r_level_iphone", "r_level_169_m", "r_level_43_m"}},
    RoomNames{{"r_ufopedia", "r_ufopedia_iphone", "r_ufopedia_169_m", "r_ufopedia_43_m"}},
    RoomNames{{"r_bonus_offer", "r_bonus_offer_iphone", "r_bonus_offer_169_m", "r_bonus_offer_43_m"}},
    RoomNames{{"r_notifications", "r_notifications_169", "r_notifications_169_m", "r_notifications_43_m"}},
    in_every_class("r_soon"),
    in_every_class("r_prelevel"),
    in_every_class("r_level"),
    in_every_class("r_screenshot"),
    RoomNames{{"r_loading", "r_loading_169", "r_loading_169_m", "r_loading_43_m"}},
}};

}  // namespace

// The view points into string literals, so it stays valid for the whole launch.
std::string_view room_name(Screen screen, ScreenShape shape) { return room_names[screen][shape]; }

}  // namespace tessaryn
